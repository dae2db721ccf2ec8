#include "StripImages.h"

#include "ChannelStore.h"
#include "RowVectors.h"
#include "SimdClones.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tinqua::picker {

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

// Four rows at a time: `channel(k, v, out)` gives channel k (red, green,
// blue) of rows v .. v + 3 as values to store; the stored bytes are put
// together as pixels.
template <bool Web, typename Channel>
TINQUA_ROW_INLINE void stripColors(const Channel& channel, StripColors& colors) {
    const picker::WebStepLanes steps(picker::webSteps());
    for (int v = 0; v < kStripHeight; v += 4) {
        const picker::Pixels4 opaque = {kOpaque, kOpaque, kOpaque, kOpaque};
        picker::Pixels4 pixels = opaque;
        for (int k = 0; k < 3; ++k) {
            picker::Doubles4 value;
            channel(k, v, value);
            picker::Ints4 stored;
            if constexpr (Web)
                picker::storeWebSafe4(value, steps, stored);
            else
                picker::storeRounded4(value, stored);
            pixels |= reinterpret_cast<picker::Pixels4>(stored) << (16 - 8 * k);
        }
        std::memcpy(colors.data() + v, &pixels, sizeof pixels);
    }
}

template <bool Web>
TINQUA_ROW_INLINE void saturationColors(StripColors& colors, const double (&rgb)[3],
                                        double bright) {
    const Column& fade = fadeFactors();
    const picker::Doubles4 brightness = {bright, bright, bright, bright};
    stripColors<Web>(
        [&](int k, int v, picker::Doubles4& value) {
            picker::Doubles4 f;
            std::memcpy(&f, fade.data() + v, sizeof f);
            const double c = rgb[k];
            const picker::Doubles4 rows = {double(v), double(v + 1), double(v + 2), double(v + 3)};
            value = c * f + rows; // |value| < 2^16
            picker::roundSmall4(value);
            value *= brightness;
        },
        colors);
}

TINQUA_SIMD_CLONES void saturationColors(StripColors& colors, const double (&rgb)[3], double bright,
                                         bool web) {
    if (web)
        saturationColors<true>(colors, rgb, bright);
    else
        saturationColors<false>(colors, rgb, bright);
}

// round(c - c * v / 255) for a whole c is the nearest whole number to
// c * (255 - v) / 255, which is never a half (odd denominator). Both the
// double formula and c * (255 - v) * (1 / 255) lie far closer to it than to
// a half, so they round alike (checked for every 16-bit c and every v).
template <bool Web>
TINQUA_ROW_INLINE void brightnessColors(StripColors& colors, const double (&rgb)[3]) {
    const double inverse = 1 / 255.0;
    stripColors<Web>(
        [&](int k, int v, picker::Doubles4& value) {
            const double c = rgb[k];
            const picker::Doubles4 left = {double(255 - v), double(254 - v), double(253 - v),
                                           double(252 - v)};
            value = (c * left) * inverse; // |value| < 2^15
            picker::roundSmall4(value);
        },
        colors);
}

TINQUA_SIMD_CLONES void brightnessColors(StripColors& colors, const double (&rgb)[3], bool web) {
    if (web)
        brightnessColors<true>(colors, rgb);
    else
        brightnessColors<false>(colors, rgb);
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
    const double rgb[3] = {static_cast<double>(R), static_cast<double>(G), static_cast<double>(B)};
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

} // namespace tinqua::picker
