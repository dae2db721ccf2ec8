// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "StripImages.h"

#include "StoredPixel.h"

#include "color/Rounding.h"

#include <array>

namespace tinqua::picker {

namespace {

// The strip's width and row count; strideFor(15) is 48 bytes, which the 16 pixels written per row
// fill exactly.
constexpr int kStripWidth = 15;
constexpr int kStripHeight = 256;
// A row of 45 bytes is padded to 48: the padding takes a 16th pixel of the
// same colour.
constexpr int kPixelsPerRow = 16;

// One 0xffRRGGBB colour per strip row v, top first.
using StripColors = std::array<std::uint32_t, kStripHeight>;

// Each memory row v gets colors[v] across all 16 pixels, so no byte of a row, padding included,
// stays zero.
PixelBuffer bufferOf(const StripColors& colors) {
    PixelBuffer buffer(kStripWidth, kStripHeight);
    for (int v = 0; v < kStripHeight; ++v)
        for (int k = 0; k < kPixelsPerRow; ++k)
            putBgr(buffer.row(v) + 3 * k, colors[v]);
    return buffer;
}

// Window row v below topLeft takes colors[v]; only the 15 image columns are written, nothing past
// them.
void place(const StripColors& colors, std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine) {
    for (int v = 0; v < kStripHeight; ++v)
        for (int k = 0; k < kStripWidth; ++k)
            topLeft[v * pixelsPerLine + k] = colors[v];
}

StripColors hueColors(bool webSafeOnly) {
    // Segments end at floor(k * 42.5): 127.5 and 212.5 round down here.
    StripColors colors;
    // Each segment ramps one channel by 6 per row. The rising ones start at a whole row, so v = 42
    // gives blue 252; the falling ones count from a half row, so v = 43 gives red 255 - 3 = 252
    // and v = 85 gives 0.
    for (int v = 0; v < kStripHeight; ++v) {
        std::uint8_t red, green, blue;
        if (v <= 42) {
            // With webSafeOnly, blue 252 at v = 42 is stored as 51 * round(4.94) = 255.
            red = 255, green = 0, blue = store(6 * v, webSafeOnly);
        } else if (v <= 85) {
            red = store(255 - 6 * (v - 42.5), webSafeOnly), green = 0, blue = 255;
        } else if (v <= 127) {
            red = 0, green = store(6 * (v - 85), webSafeOnly), blue = 255;
        } else if (v <= 170) {
            red = 0, green = 255, blue = store(255 - 6 * (v - 127.5), webSafeOnly);
        } else if (v <= 212) {
            red = store(6 * (v - 170), webSafeOnly), green = 255, blue = 0;
        } else {
            // At the last row, v = 255, green is 255 - 6 * 42.5 = 0, so the strip ends on pure red
            // as it began.
            red = 255, green = store(255 - 6 * (v - 212.5), webSafeOnly), blue = 0;
        }
        colors[v] = opaquePixel(red, green, blue);
    }
    return colors;
}

// Each channel C at row v: f = to float(1 - v / 255), a = round(C * f + v),
// stored a * b.
StripColors saturationColors(std::int16_t R, std::int16_t G, std::int16_t B, double b,
                             bool webSafeOnly) {
    StripColors colors;
    for (int v = 0; v < kStripHeight; ++v) {
        const double f = toFloat(1 - v / 255.0);
        const auto channel = [&](double C) {
            // a is rounded before b scales it, and store rounds the product again: a = 201 with b
            // = 0.5 stores round(100.5) = 100, half to even.
            return store(roundSmall(C * f + v) * b, webSafeOnly);
        };
        colors[v] = opaquePixel(channel(R), channel(G), channel(B));
    }
    return colors;
}

// Each channel C at row v: stored round(C - C * v / 255).
StripColors brightnessColors(std::int16_t R, std::int16_t G, std::int16_t B, bool webSafeOnly) {
    StripColors colors;
    for (int v = 0; v < kStripHeight; ++v) {
        const auto channel = [&](double C) {
            // C is a double, so C * v / 255 is not truncated: C = 255 and v = 128 give 255 - 128 =
            // 127, and v = 255 gives 0.
            return store(roundSmall(C - C * v / 255), webSafeOnly);
        };
        colors[v] = opaquePixel(channel(R), channel(G), channel(B));
    }
    return colors;
}

} // namespace

// Each Draw routine and its Place counterpart use the same colour table, so the buffer route and
// the direct route give the same colours.
PixelBuffer DrawHueStrip(bool webSafeOnly) {
    return bufferOf(hueColors(webSafeOnly));
}

PixelBuffer DrawSaturationStrip(std::int16_t R, std::int16_t G, std::int16_t B, float b,
                                bool webSafeOnly) {
    return bufferOf(saturationColors(R, G, B, b, webSafeOnly));
}

PixelBuffer DrawBrightnessStrip(std::int16_t R, std::int16_t G, std::int16_t B, bool webSafeOnly) {
    return bufferOf(brightnessColors(R, G, B, webSafeOnly));
}

void PlaceHueStrip(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, bool webSafeOnly) {
    place(hueColors(webSafeOnly), topLeft, pixelsPerLine);
}

void PlaceSaturationStrip(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, std::int16_t R,
                          std::int16_t G, std::int16_t B, float b, bool webSafeOnly) {
    place(saturationColors(R, G, B, b, webSafeOnly), topLeft, pixelsPerLine);
}

void PlaceBrightnessStrip(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, std::int16_t R,
                          std::int16_t G, std::int16_t B, bool webSafeOnly) {
    place(brightnessColors(R, G, B, webSafeOnly), topLeft, pixelsPerLine);
}

} // namespace tinqua::picker
