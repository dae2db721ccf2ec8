// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "PaintPixelBuffer.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace tinqua::picker {

namespace {

bool isXrgb32(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// The columns [first, last] of an image row whose destination lies inside [0, limit).
bool clipColumns(int x, int step, int count, int limit, int& first, int& last) {
    if (step > 0) {
        first = std::max(0, -x);
        last = std::min(count - 1, limit - 1 - x);
    } else {
        first = std::max(0, x - (limit - 1));
        last = std::min(count - 1, x);
    }
    return first <= last;
}

QRgb toRgb32(const std::uint8_t* bgr) {
    return 0xff000000u | (QRgb(bgr[2]) << 16) | (QRgb(bgr[1]) << 8) | bgr[0];
}

} // namespace

void PaintPixelBuffer(QImage& target, const PixelBuffer& buffer, int x, int y, int width,
                      int height, bool halftone) {
    (void)halftone; // a true-colour surface needs no palette
    const int w = std::abs(width);
    const int h = std::abs(height);
    const int stride = PixelBuffer::strideFor(w);
    if (w == 0 || h == 0 || buffer.size() < static_cast<std::size_t>(stride) * h || target.isNull())
        return;

    const int stepX = width < 0 ? -1 : 1;
    const int stepY = height < 0 ? -1 : 1;
    int first = 0, last = 0;
    if (!clipColumns(x, stepX, w, target.width(), first, last))
        return;

    // The back buffer is RGB32; anything else is brought to it once.
    if (!isXrgb32(target.format()))
        target.convertTo(QImage::Format_RGB32);

    const std::uint8_t* bytes = buffer.bytes().data();
    for (int k = 0; k < h; ++k) {
        const int dy = y + stepY * k;
        if (dy < 0 || dy >= target.height())
            continue;
        // Image row k (top first) is memory row h - 1 - k.
        const std::uint8_t* src = bytes + static_cast<std::size_t>(h - 1 - k) * stride;
        auto* line = reinterpret_cast<QRgb*>(target.scanLine(dy));
        for (int c = first; c <= last; ++c)
            line[x + stepX * c] = toRgb32(src + 3 * c);
    }
}

} // namespace tinqua::picker
