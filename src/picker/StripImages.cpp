#include "StripImages.h"

#include "ChannelStore.h"
#include "RowVectors.h"
#include "SimdClones.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tinqua::modColorBox {

namespace {

using picker::store;

constexpr int kStripWidth = 15;
constexpr int kStripHeight = 256;
// A row of 45 bytes is padded to 48: the padding takes a 16th pixel of the
// same colour.
constexpr int kPixelsPerRow = 16;
constexpr std::uint32_t kOpaque = 0xff000000u;

// One 0xffRRGGBB colour per strip row.
using StripColors = std::array<std::uint32_t, kStripHeight>;

// Rows into a strip buffer.
void fillBuffer(PixelBuffer& buffer, const StripColors& colors) {
    for (int v = 0; v < kStripHeight; ++v) {
        std::uint8_t* row = buffer.row(v);
        const std::uint32_t pixel = colors[v];
        for (int k = 0; k < kPixelsPerRow; ++k) {
            row[3 * k] = static_cast<std::uint8_t>(pixel);
            row[3 * k + 1] = static_cast<std::uint8_t>(pixel >> 8);
            row[3 * k + 2] = static_cast<std::uint8_t>(pixel >> 16);
        }
    }
}

// Rows straight onto 0xffRRGGBB pixels, row v at window row top + v: two
// stores of eight pixels a row, the second overlapping the first by one.
TINQUA_SIMD_CLONES void fillPixels(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine,
                                   const StripColors& colors) {
    for (int v = 0; v < kStripHeight; ++v) {
        const std::uint32_t c = colors[v];
        const picker::Pixels8 pixels = {c, c, c, c, c, c, c, c};
        std::uint32_t* line = topLeft + v * pixelsPerLine;
        picker::storePixels(line, pixels);
        picker::storePixels(line + kStripWidth - 8, pixels);
    }
}

std::uint32_t pixelOf(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return kOpaque | red << 16 | green << 8 | blue;
}

StripColors makeHueColors(bool webSafeOnly) {
    // Segments end at floor(k * 42.5): 127.5 and 212.5 round down here.
    StripColors colors;
    for (int v = 0; v < kStripHeight; ++v) {
        std::uint8_t red, green, blue;
        if (v <= 42) {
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
            red = 255, green = store(255 - 6 * (v - 212.5), webSafeOnly), blue = 0;
        }
        colors[v] = pixelOf(red, green, blue);
    }
    return colors;
}

// The hue strip never changes: worked out once for each setting.
const StripColors& hueColors(bool webSafeOnly) {
    static const StripColors all = makeHueColors(false);
    static const StripColors web = makeHueColors(true);
    return webSafeOnly ? web : all;
}

using Column = std::array<double, kStripHeight>;
using StoredColumn = std::array<std::int32_t, kStripHeight>;

TINQUA_ROW_INLINE void storeColumn(const Column& values, bool web, StoredColumn& out) {
    if (web) {
        const picker::WebStepLanes steps(picker::webSteps());
        for (int v = 0; v < kStripHeight; v += 4)
            picker::storeWebSafe4(values.data() + v, steps, out.data() + v);
    } else {
        for (int v = 0; v < kStripHeight; v += 4)
            picker::storeRounded4(values.data() + v, out.data() + v);
    }
}

TINQUA_ROW_INLINE void composeColors(const StoredColumn (&channels)[3], StripColors& colors) {
    for (int v = 0; v < kStripHeight; ++v)
        colors[v] = kOpaque | static_cast<std::uint32_t>(channels[0][v]) << 16 |
                    static_cast<std::uint32_t>(channels[1][v]) << 8 |
                    static_cast<std::uint32_t>(channels[2][v]);
}

// 1 - v / 255 rounded to a float, per row.
const Column& fadeFactors() {
    static const Column factors = [] {
        Column f;
        for (int v = 0; v < kStripHeight; ++v)
            f[v] = toFloat(1 - v / 255.0);
        return f;
    }();
    return factors;
}

TINQUA_SIMD_CLONES void saturationColors(StripColors& colors, const double (&rgb)[3], double bright,
                                         bool web) {
    const Column& f = fadeFactors();
    StoredColumn stored[3];
    for (int channel = 0; channel < 3; ++channel) {
        const double c = rgb[channel];
        Column values;
        for (int v = 0; v < kStripHeight; ++v)
            values[v] = roundHalfEven(c * f[v] + v) * bright;
        storeColumn(values, web, stored[channel]);
    }
    composeColors(stored, colors);
}

// round(c - c * v / 255) for a whole c is the nearest whole number to
// c * (255 - v) / 255, which is never a half (odd denominator); the double
// formula lies far closer to it than to a half (checked for every 16-bit c
// and every v). Taken as floor((2c(255 - v) + 255) / 510), with 32768 * 510
// added so the division sees no negative number.
TINQUA_SIMD_CLONES void brightnessColors(StripColors& colors, const std::int32_t (&rgb)[3],
                                         bool web) {
    constexpr std::int32_t kLift = 32768;
    StoredColumn stored[3];
    for (int channel = 0; channel < 3; ++channel) {
        const std::int32_t c = rgb[channel];
        std::int32_t whole[kStripHeight];
        for (int v = 0; v < kStripHeight; ++v) {
            const std::uint32_t lifted =
                static_cast<std::uint32_t>(2 * c * (255 - v) + 255 + 510 * kLift);
            whole[v] = static_cast<std::int32_t>(lifted / 510) - kLift;
        }
        Column values;
        for (int v = 0; v < kStripHeight; ++v)
            values[v] = whole[v];
        storeColumn(values, web, stored[channel]);
    }
    composeColors(stored, colors);
}

StripColors saturationStrip(std::int16_t R, std::int16_t G, std::int16_t B, float b,
                            bool webSafeOnly) {
    StripColors colors;
    const double rgb[3] = {static_cast<double>(R), static_cast<double>(G), static_cast<double>(B)};
    saturationColors(colors, rgb, b, webSafeOnly);
    return colors;
}

StripColors brightnessStrip(std::int16_t R, std::int16_t G, std::int16_t B, bool webSafeOnly) {
    StripColors colors;
    const std::int32_t rgb[3] = {R, G, B};
    brightnessColors(colors, rgb, webSafeOnly);
    return colors;
}

PixelBuffer stripBuffer(const StripColors& colors) {
    PixelBuffer buffer(kStripWidth, kStripHeight);
    fillBuffer(buffer, colors);
    return buffer;
}

} // namespace

PixelBuffer DrawHueStrip(bool webSafeOnly) {
    return stripBuffer(hueColors(webSafeOnly));
}

PixelBuffer DrawSaturationStrip(std::int16_t R, std::int16_t G, std::int16_t B, float b,
                                bool webSafeOnly) {
    return stripBuffer(saturationStrip(R, G, B, b, webSafeOnly));
}

PixelBuffer DrawBrightnessStrip(std::int16_t R, std::int16_t G, std::int16_t B, bool webSafeOnly) {
    return stripBuffer(brightnessStrip(R, G, B, webSafeOnly));
}

void PlaceHueStrip(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, bool webSafeOnly) {
    fillPixels(topLeft, pixelsPerLine, hueColors(webSafeOnly));
}

void PlaceSaturationStrip(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, std::int16_t R,
                          std::int16_t G, std::int16_t B, float b, bool webSafeOnly) {
    fillPixels(topLeft, pixelsPerLine, saturationStrip(R, G, B, b, webSafeOnly));
}

void PlaceBrightnessStrip(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, std::int16_t R,
                          std::int16_t G, std::int16_t B, bool webSafeOnly) {
    fillPixels(topLeft, pixelsPerLine, brightnessStrip(R, G, B, webSafeOnly));
}

} // namespace tinqua::modColorBox
