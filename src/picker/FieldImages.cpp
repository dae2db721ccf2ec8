#include "FieldImages.h"

#include "ChannelStore.h"
#include "SimdClones.h"

#include <array>
#include <cstring>

namespace tinqua::picker {

namespace {

using picker::store;
using picker::storedValue;

constexpr int kFieldSize = 256;

// The hue axis i of the saturation and brightness fields runs in six segments
// ending at round(k * 42.5). In each one channel is held at the maximum, one
// at the minimum and one follows a ramp with base ramp0(i). A rising segment
// has ramp0 = 6 * (i - first): 0, 6, .., and a falling one 249 - 6 * (i - first):
// 249, 243, .., down to -3. So a row needs the ramp worked out for only 43
// rising and 43 falling bases; the segments copy runs of them.
enum Role : std::uint8_t { Max, Min, Ramp };

struct HueSegment {
    int first;
    int last;
    Role red;
    Role green;
    Role blue;
    bool rising;
};

constexpr std::array<HueSegment, 6> kSegments{{
    {0, 42, Max, Min, Ramp, true},
    {43, 85, Ramp, Min, Max, false},
    {86, 128, Min, Ramp, Max, true},
    {129, 170, Min, Max, Ramp, false},
    {171, 212, Ramp, Max, Min, true},
    {213, 255, Max, Ramp, Min, false},
}};

// The longest segment has 43 columns; one more base (unused) makes the run
// loops a whole number of vectors.
constexpr int kRunLength = 44;
constexpr double risingBase(int k) {
    return 6 * k;
}
constexpr double fallingBase(int k) {
    return 249 - 6 * k;
}

// Per i and channel (buffer order: blue, green, red), a byte mask for each
// role (0xff where the channel takes it), so picking a byte is bit arithmetic.
using Line = std::array<std::uint8_t, kFieldSize>;
using RoleMasks = std::array<std::array<Line, 3>, 3>; // [channel][role]

constexpr RoleMasks makeRoleMasks() {
    RoleMasks masks{};
    for (const HueSegment& segment : kSegments) {
        for (int i = segment.first; i <= segment.last; ++i) {
            masks[0][segment.blue][i] = 0xff;
            masks[1][segment.green][i] = 0xff;
            masks[2][segment.red][i] = 0xff;
        }
    }
    return masks;
}

constexpr RoleMasks kRoleMasks = makeRoleMasks();

// j = 0 on the top window row; buffer rows run bottom-up.
constexpr int rowOfJ(int j) {
    return kFieldSize - 1 - j;
}

// Writes three channel lines into a buffer row as blue, green, red. The row
// is assembled locally first: the compiler cannot tell that the buffer does
// not overlap the lines and would not vectorise otherwise.
TINQUA_ROW_INLINE void interleave(const Line& blue, const Line& green, const Line& red,
                                  std::uint8_t* row) {
    std::array<std::uint8_t, 3 * kFieldSize> out;
    for (int c = 0; c < kFieldSize; ++c) {
        out[3 * c] = blue[c];
        out[3 * c + 1] = green[c];
        out[3 * c + 2] = red[c];
    }
    std::memcpy(row, out.data(), out.size());
}

// Stored values (0..255) to bytes. Rounding and clamping in one loop and
// narrowing in another vectorise better than one loop doing both; the bytes
// go to a local array first, as stores through a byte pointer could alias
// the values and keep the loop scalar.
template <std::size_t N>
TINQUA_ROW_INLINE void narrow(const std::array<std::int32_t, N>& values, std::uint8_t* out) {
    std::array<std::uint8_t, N> bytes;
    for (std::size_t k = 0; k < N; ++k)
        bytes[k] = static_cast<std::uint8_t>(values[k]);
    std::memcpy(out, bytes.data(), N);
}

// A row of a mirrored field (buffer column c is i = c) from its max and min
// bytes and the stored ramp for the rising and falling bases.
TINQUA_ROW_INLINE void segmentedRow(Line (&channels)[3], std::uint8_t maxByte, std::uint8_t minByte,
                                    const std::uint8_t (&rising)[kRunLength],
                                    const std::uint8_t (&falling)[kRunLength]) {
    Line ramp;
    for (const HueSegment& segment : kSegments)
        std::memcpy(ramp.data() + segment.first, segment.rising ? rising : falling,
                    segment.last - segment.first + 1);
    for (int channel = 0; channel < 3; ++channel) {
        const auto& mask = kRoleMasks[channel];
        for (int i = 0; i < kFieldSize; ++i)
            channels[channel][i] =
                (mask[Max][i] & maxByte) | (mask[Min][i] & minByte) | (mask[Ramp][i] & ramp[i]);
    }
}

template <bool Web> TINQUA_ROW_INLINE void hueLine(Line& out, double base, double step) {
    // Buffer column col is shown at x = 10 + col, so i = 255 - col.
    std::array<std::int32_t, kFieldSize> values;
    for (int col = 0; col < kFieldSize; ++col)
        values[col] = storedValue<Web>((kFieldSize - 1 - col) * step + base);
    narrow(values, out.data());
}

// For a channel C in 0..255 the value at row j is exactly N / 65025 with
// N = (255 - j) * (255 * C + i * (255 - C)); an odd denominator never puts it
// (or its 51st part) on a half, and the double formula lies far closer to it
// than to a half, so both round alike (checked for every C, j and i). Integer
// division by a constant vectorises; the double formula stays for channels
// outside 0..255.
template <bool Web> TINQUA_ROW_INLINE void hueLineExact(Line& out, std::uint32_t C, int j) {
    const std::uint32_t w = static_cast<std::uint32_t>(kFieldSize - 1 - j);
    const std::uint32_t first = 2 * w * 255 * C; // 2N at i = 0
    const std::uint32_t per = 2 * w * (255 - C); // and its growth per step of i
    constexpr std::uint32_t half = Web ? 65025 * 51 : 65025;
    std::array<std::uint32_t, kFieldSize> values;
    for (int col = 0; col < kFieldSize; ++col) {
        const std::uint32_t twiceN = first + per * static_cast<std::uint32_t>(kFieldSize - 1 - col);
        const std::uint32_t steps = (twiceN + half) / (2 * half);
        values[col] = Web ? 51 * steps : steps;
    }
    for (int col = 0; col < kFieldSize; ++col)
        out[col] = static_cast<std::uint8_t>(values[col]);
}

bool inByteRange(double c) {
    return c >= 0 && c <= 255;
}

template <typename Sink>
TINQUA_ROW_INLINE void buildHueRows(const Sink& sink, const double (&color)[3], bool web) {
    const bool exact = inByteRange(color[0]) && inByteRange(color[1]) && inByteRange(color[2]);
    for (int j = 0; j < kFieldSize; ++j) {
        const double top = 255 - j;
        Line channels[3];
        for (int channel = 0; channel < 3; ++channel) {
            const double c = color[channel];
            const double base = c - j * (c / 255);
            const double step = (top - base) / 255;
            if (step == 0) // a channel at 255: i * 0 + base is base all along the row
                channels[channel].fill(store(base, web));
            else if (exact && web)
                hueLineExact<true>(channels[channel], static_cast<std::uint32_t>(c), j);
            else if (exact)
                hueLineExact<false>(channels[channel], static_cast<std::uint32_t>(c), j);
            else if (web)
                hueLine<true>(channels[channel], base, step);
            else
                hueLine<false>(channels[channel], base, step);
        }
        sink(j, channels);
    }
}

// The stored ramp of one row for the rising and falling bases; `value` maps a
// base ramp0 to the ramp channel's value.
template <bool Web, typename Value>
TINQUA_ROW_INLINE void rampRuns(const Value& value, std::uint8_t (&rising)[kRunLength],
                                std::uint8_t (&falling)[kRunLength]) {
    std::array<std::int32_t, kRunLength> up, down;
    for (int k = 0; k < kRunLength; ++k)
        up[k] = storedValue<Web>(value(risingBase(k)));
    for (int k = 0; k < kRunLength; ++k)
        down[k] = storedValue<Web>(value(fallingBase(k)));
    narrow(up, rising);
    narrow(down, falling);
}

template <typename Sink>
TINQUA_ROW_INLINE void buildSaturationRows(const Sink& sink, double s, bool web) {
    const double unsat = 1 - s;
    for (int j = 0; j < kFieldSize; ++j) {
        const int V = 255 - j;
        const double g = 1 - j / 255.0;
        auto value = [&](double ramp0) {
            const double r = roundHalfEven(ramp0 * g);
            return unsat * (V - r) + r;
        };
        std::uint8_t rising[kRunLength], falling[kRunLength];
        if (web)
            rampRuns<true>(value, rising, falling);
        else
            rampRuns<false>(value, rising, falling);
        Line channels[3];
        segmentedRow(channels, store(V, web), store(unsat * V, web), rising, falling);
        sink(j, channels);
    }
}

template <typename Sink>
TINQUA_ROW_INLINE void buildBrightnessRows(const Sink& sink, double b, bool web) {
    const std::uint8_t maxByte = store(255 * b, web);
    for (int j = 0; j < kFieldSize; ++j) {
        const double f = 1 - j / 255.0;
        auto value = [&](double ramp0) { return roundHalfEven(ramp0 * f + j) * b; };
        std::uint8_t rising[kRunLength], falling[kRunLength];
        if (web)
            rampRuns<true>(value, rising, falling);
        else
            rampRuns<false>(value, rising, falling);
        Line channels[3];
        segmentedRow(channels, maxByte, store(j * b, web), rising, falling);
        sink(j, channels);
    }
}

// Rows into a bottom-up 24-bit buffer.
struct BufferSink {
    PixelBuffer& buffer;
    TINQUA_ROW_INLINE void operator()(int j, const Line (&channels)[3]) const {
        interleave(channels[0], channels[1], channels[2], buffer.row(rowOfJ(j)));
    }
};

// Rows straight onto 0xffRRGGBB pixels, top row first; Mirrored shows buffer
// column c at 255 - c.
template <bool Mirrored> struct PixelSink {
    std::uint32_t* top;
    std::ptrdiff_t pixelsPerLine;
    TINQUA_ROW_INLINE void operator()(int j, const Line (&channels)[3]) const {
        std::uint32_t* __restrict line = top + j * pixelsPerLine;
        for (int d = 0; d < kFieldSize; ++d) {
            const int c = Mirrored ? kFieldSize - 1 - d : d;
            line[d] = 0xff000000u | std::uint32_t(channels[2][c]) << 16 |
                      std::uint32_t(channels[1][c]) << 8 | channels[0][c];
        }
    }
};

TINQUA_SIMD_CLONES void buildHueField(PixelBuffer& buffer, const double (&color)[3], bool web) {
    buildHueRows(BufferSink{buffer}, color, web);
}

TINQUA_SIMD_CLONES void buildSaturationField(PixelBuffer& buffer, double s, bool web) {
    buildSaturationRows(BufferSink{buffer}, s, web);
}

TINQUA_SIMD_CLONES void buildBrightnessField(PixelBuffer& buffer, double b, bool web) {
    buildBrightnessRows(BufferSink{buffer}, b, web);
}

TINQUA_SIMD_CLONES void placeHueField(std::uint32_t* top, std::ptrdiff_t pixelsPerLine,
                                      const double (&color)[3], bool web) {
    buildHueRows(PixelSink<false>{top, pixelsPerLine}, color, web);
}

TINQUA_SIMD_CLONES void placeSaturationField(std::uint32_t* top, std::ptrdiff_t pixelsPerLine,
                                             double s, bool web) {
    buildSaturationRows(PixelSink<true>{top, pixelsPerLine}, s, web);
}

TINQUA_SIMD_CLONES void placeBrightnessField(std::uint32_t* top, std::ptrdiff_t pixelsPerLine,
                                             double b, bool web) {
    buildBrightnessRows(PixelSink<true>{top, pixelsPerLine}, b, web);
}

} // namespace

PixelBuffer DrawHueField(std::int16_t R, std::int16_t G, std::int16_t B, bool webSafeOnly) {
    PixelBuffer buffer(kFieldSize, kFieldSize);
    const double color[3] = {static_cast<double>(B), static_cast<double>(G),
                             static_cast<double>(R)}; // buffer order
    buildHueField(buffer, color, webSafeOnly);
    return buffer;
}

PixelBuffer DrawSaturationField(float s, bool webSafeOnly) {
    PixelBuffer buffer(kFieldSize, kFieldSize);
    buildSaturationField(buffer, s, webSafeOnly);
    return buffer;
}

PixelBuffer DrawBrightnessField(float b, bool webSafeOnly) {
    PixelBuffer buffer(kFieldSize, kFieldSize);
    buildBrightnessField(buffer, b, webSafeOnly);
    return buffer;
}

void PlaceHueField(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, std::int16_t R,
                   std::int16_t G, std::int16_t B, bool webSafeOnly) {
    const double color[3] = {static_cast<double>(B), static_cast<double>(G),
                             static_cast<double>(R)};
    placeHueField(topLeft, pixelsPerLine, color, webSafeOnly);
}

void PlaceSaturationField(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, float s,
                          bool webSafeOnly) {
    placeSaturationField(topLeft, pixelsPerLine, s, webSafeOnly);
}

void PlaceBrightnessField(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, float b,
                          bool webSafeOnly) {
    placeBrightnessField(topLeft, pixelsPerLine, b, webSafeOnly);
}

} // namespace tinqua::picker
