#include "PaintPixelBuffer.h"

#include "SimdClones.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <vector>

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

TINQUA_ROW_INLINE QRgb toRgb32(const std::uint8_t* bgr) {
    return 0xff000000u | (QRgb(bgr[2]) << 16) | (QRgb(bgr[1]) << 8) | bgr[0];
}

// Fixed-length blocks let the compiler vectorise without a runtime-length loop.
constexpr int kBlock = 16;

// dst[c] = pixel c of src, for c = 0..n-1.
TINQUA_SIMD_CLONES void convertRun(const std::uint8_t* __restrict src, QRgb* __restrict dst,
                                   int n) {
    int c = 0;
    for (; c + kBlock <= n; c += kBlock)
        for (int k = 0; k < kBlock; ++k)
            dst[c + k] = toRgb32(src + 3 * (c + k));
    for (; c < n; ++c)
        dst[c] = toRgb32(src + 3 * c);
}

// dst[d] = src[n - 1 - d], for d = 0..n-1.
TINQUA_SIMD_CLONES void reverseRun(const QRgb* __restrict src, QRgb* __restrict dst, int n) {
    int d = 0;
    for (; d + kBlock <= n; d += kBlock)
        for (int k = 0; k < kBlock; ++k)
            dst[d + k] = src[n - 1 - d - k];
    for (; d < n; ++d)
        dst[d] = src[n - 1 - d];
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

    const bool mirrored = width < 0;
    const int stepY = height < 0 ? -1 : 1;
    int first = 0, last = 0;
    if (!clipColumns(x, mirrored ? -1 : 1, w, target.width(), first, last))
        return;
    const int count = last - first + 1;

    // The back buffer is RGB32; anything else is brought to it once.
    if (!isXrgb32(target.format()))
        target.convertTo(QImage::Format_RGB32);

    std::vector<QRgb> reversed(mirrored ? count : 0);
    const std::uint8_t* bytes = buffer.bytes().data();
    for (int k = 0; k < h; ++k) {
        const int dy = y + stepY * k;
        if (dy < 0 || dy >= target.height())
            continue;
        // Image row k (top first) is memory row h - 1 - k.
        const std::uint8_t* src = bytes + static_cast<std::size_t>(h - 1 - k) * stride + 3 * first;
        auto* line = reinterpret_cast<QRgb*>(target.scanLine(dy));
        if (mirrored) {
            // Columns first..last land right to left at x - first .. x - last.
            convertRun(src, reversed.data(), count);
            reverseRun(reversed.data(), line + (x - last), count);
        } else {
            convertRun(src, line + (x + first), count);
        }
    }
}

} // namespace tinqua::picker
