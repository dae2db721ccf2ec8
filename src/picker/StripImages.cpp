#include "StripImages.h"

#include "ChannelStore.h"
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

// Rows into a strip buffer.
struct BufferSink {
    PixelBuffer& buffer;
    void operator()(int v, std::uint8_t red, std::uint8_t green, std::uint8_t blue) const {
        std::uint8_t* row = buffer.row(v);
        for (int pixel = 0; pixel < kPixelsPerRow; ++pixel) {
            row[3 * pixel] = blue;
            row[3 * pixel + 1] = green;
            row[3 * pixel + 2] = red;
        }
    }
};

// Rows straight onto 0xffRRGGBB pixels, row v at window row top + v.
struct PixelSink {
    std::uint32_t* topLeft;
    std::ptrdiff_t pixelsPerLine;
    void operator()(int v, std::uint8_t red, std::uint8_t green, std::uint8_t blue) const {
        const std::uint32_t pixel =
            0xff000000u | std::uint32_t(red) << 16 | std::uint32_t(green) << 8 | blue;
        std::fill_n(topLeft + v * pixelsPerLine, kStripWidth, pixel);
    }
};

template <typename Sink> void hueRows(const Sink& sink, bool webSafeOnly) {
    // Segments end at floor(k * 42.5): 127.5 and 212.5 round down here.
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
        sink(v, red, green, blue);
    }
}

// One channel of a strip, all rows at once: plain loops over arrays that the
// compiler vectorises. `value` maps a row v to the channel's value.
template <bool Web, typename Value>
TINQUA_ROW_INLINE void channelColumn(const Value& value, std::uint8_t* out) {
    std::array<std::int32_t, kStripHeight> values;
    for (int v = 0; v < kStripHeight; ++v)
        values[v] = picker::storedValue<Web>(value(v));
    std::array<std::uint8_t, kStripHeight> bytes;
    for (int v = 0; v < kStripHeight; ++v)
        bytes[v] = static_cast<std::uint8_t>(values[v]);
    std::memcpy(out, bytes.data(), kStripHeight);
}

template <typename Value>
TINQUA_ROW_INLINE void channelColumn(const Value& value, bool web, std::uint8_t* out) {
    if (web)
        channelColumn<true>(value, out);
    else
        channelColumn<false>(value, out);
}

struct StripColors {
    std::uint8_t red[kStripHeight], green[kStripHeight], blue[kStripHeight];
};

TINQUA_SIMD_CLONES void saturationColors(StripColors& colors, const double (&rgb)[3], double bright,
                                         bool web) {
    double f[kStripHeight];
    for (int v = 0; v < kStripHeight; ++v)
        f[v] = toFloat(1 - v / 255.0);
    std::uint8_t* out[3] = {colors.red, colors.green, colors.blue};
    for (int channel = 0; channel < 3; ++channel) {
        const double c = rgb[channel];
        channelColumn([&](int v) { return roundHalfEven(c * f[v] + v) * bright; }, web,
                      out[channel]);
    }
}

TINQUA_SIMD_CLONES void brightnessColors(StripColors& colors, const double (&rgb)[3], bool web) {
    std::uint8_t* out[3] = {colors.red, colors.green, colors.blue};
    for (int channel = 0; channel < 3; ++channel) {
        const double c = rgb[channel];
        channelColumn([&](int v) { return roundHalfEven(c - c * v / 255); }, web, out[channel]);
    }
}

template <typename Sink> void colorRows(const Sink& sink, const StripColors& colors) {
    for (int v = 0; v < kStripHeight; ++v)
        sink(v, colors.red[v], colors.green[v], colors.blue[v]);
}

template <typename Sink>
void saturationRows(const Sink& sink, std::int16_t R, std::int16_t G, std::int16_t B, float b,
                    bool webSafeOnly) {
    StripColors colors;
    const double rgb[3] = {static_cast<double>(R), static_cast<double>(G), static_cast<double>(B)};
    saturationColors(colors, rgb, b, webSafeOnly);
    colorRows(sink, colors);
}

template <typename Sink>
void brightnessRows(const Sink& sink, std::int16_t R, std::int16_t G, std::int16_t B,
                    bool webSafeOnly) {
    StripColors colors;
    const double rgb[3] = {static_cast<double>(R), static_cast<double>(G), static_cast<double>(B)};
    brightnessColors(colors, rgb, webSafeOnly);
    colorRows(sink, colors);
}

} // namespace

PixelBuffer DrawHueStrip(bool webSafeOnly) {
    PixelBuffer buffer(kStripWidth, kStripHeight);
    hueRows(BufferSink{buffer}, webSafeOnly);
    return buffer;
}

PixelBuffer DrawSaturationStrip(std::int16_t R, std::int16_t G, std::int16_t B, float b,
                                bool webSafeOnly) {
    PixelBuffer buffer(kStripWidth, kStripHeight);
    saturationRows(BufferSink{buffer}, R, G, B, b, webSafeOnly);
    return buffer;
}

PixelBuffer DrawBrightnessStrip(std::int16_t R, std::int16_t G, std::int16_t B, bool webSafeOnly) {
    PixelBuffer buffer(kStripWidth, kStripHeight);
    brightnessRows(BufferSink{buffer}, R, G, B, webSafeOnly);
    return buffer;
}

void PlaceHueStrip(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, bool webSafeOnly) {
    hueRows(PixelSink{topLeft, pixelsPerLine}, webSafeOnly);
}

void PlaceSaturationStrip(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, std::int16_t R,
                          std::int16_t G, std::int16_t B, float b, bool webSafeOnly) {
    saturationRows(PixelSink{topLeft, pixelsPerLine}, R, G, B, b, webSafeOnly);
}

void PlaceBrightnessStrip(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, std::int16_t R,
                          std::int16_t G, std::int16_t B, bool webSafeOnly) {
    brightnessRows(PixelSink{topLeft, pixelsPerLine}, R, G, B, webSafeOnly);
}

} // namespace tinqua::picker
