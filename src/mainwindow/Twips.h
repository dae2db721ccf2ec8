// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Window geometry is designed in twips: 15 twips make one pixel at 96 dpi;
// Qt's high-DPI scaling takes care of other screens.

#include <QRect>

namespace tinqua {

constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
    // round to nearest, halves away from zero (no design value lands on a half)
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

} // namespace tinqua
