// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "SunkenEdge.h"

#include <QImage>

namespace tinqua::picker {

namespace {

// Points outside the image are skipped, so a frame may run past the image's edges.
void plot(QImage& target, int x, int y, QRgb color) {
    if (target.valid(x, y))
        target.setPixel(x, y, color);
}

} // namespace

void DrawSunkenEdge(QImage& target, const PickerRect& rect, const QColor& shadow,
                    const QColor& light) {
    const QRgb dark = shadow.rgb();
    const QRgb bright = light.rgb();
    // The dark top row and left column come first, then the light bottom row and right column at
    // bottom - 1 and right - 1. Drawn last, the light lines take the shared corners: on 9, 9, 268,
    // 268, pixel (267, 9) ends light.
    for (int x = rect.left; x < rect.right; ++x)
        plot(target, x, rect.top, dark);
    for (int y = rect.top; y < rect.bottom; ++y)
        plot(target, rect.left, y, dark);
    for (int x = rect.left; x < rect.right; ++x)
        plot(target, x, rect.bottom - 1, bright);
    for (int y = rect.top; y < rect.bottom; ++y)
        plot(target, rect.right - 1, y, bright);
}

} // namespace tinqua::picker
