#include "FieldImages.h"

#include "ChannelStore.h"
#include "SimdClones.h"

#include <array>
#include <cstring>

namespace tinqua::modColorBox {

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
// narrowing in another vectorise better than one loop doing both.
template <std::size_t N>
TINQUA_ROW_INLINE void narrow(const std::array<std::int32_t, N>& values, std::uint8_t* out) {
    for (std::size_t k = 0; k < N; ++k)
        out[k] = static_cast<std::uint8_t>(values[k]);
}

// A row of a mirrored field (buffer column c is i = c) from its max and min
// bytes and the stored ramp for the rising and falling bases.
TINQUA_ROW_INLINE void writeSegmentedRow(std::uint8_t* row, std::uint8_t maxByte,
                                         std::uint8_t minByte,
                                         const std::uint8_t (&rising)[kRunLength],
                                         const std::uint8_t (&falling)[kRunLength]) {
    Line ramp;
    for (const HueSegment& segment : kSegments)
        std::memcpy(ramp.data() + segment.first, segment.rising ? rising : falling,
                    segment.last - segment.first + 1);
    Line channels[3];
    for (int channel = 0; channel < 3; ++channel) {
        const auto& mask = kRoleMasks[channel];
        for (int i = 0; i < kFieldSize; ++i)
            channels[channel][i] =
                (mask[Max][i] & maxByte) | (mask[Min][i] & minByte) | (mask[Ramp][i] & ramp[i]);
    }
    interleave(channels[0], channels[1], channels[2], row);
}

template <bool Web> TINQUA_ROW_INLINE void hueLine(Line& out, double base, double step) {
    // Buffer column col is shown at x = 10 + col, so i = 255 - col.
    std::array<std::int32_t, kFieldSize> values;
    for (int col = 0; col < kFieldSize; ++col)
        values[col] = storedValue<Web>((kFieldSize - 1 - col) * step + base);
    narrow(values, out.data());
}

TINQUA_SIMD_CLONES void buildHueField(PixelBuffer& buffer, const double (&color)[3], bool web) {
    for (int j = 0; j < kFieldSize; ++j) {
        const double top = 255 - j;
        Line channels[3];
        for (int channel = 0; channel < 3; ++channel) {
            const double c = color[channel];
            const double base = c - j * (c / 255);
            const double step = (top - base) / 255;
            if (step == 0) // a channel at 255: i * 0 + base is base all along the row
                channels[channel].fill(store(base, web));
            else if (web)
                hueLine<true>(channels[channel], base, step);
            else
                hueLine<false>(channels[channel], base, step);
        }
        interleave(channels[0], channels[1], channels[2], buffer.row(rowOfJ(j)));
    }
}

// The stored ramp of one row for the rising and falling bases; `value` maps a
// base ramp0 to the ramp channel's value.
template <bool Web, typename Value>
TINQUA_ROW_INLINE void rampRuns(const Value& value, std::uint8_t (&rising)[kRunLength],
                                std::uint8_t (&falling)[kRunLength]) {
    std::array<std::int32_t, kRunLength> up, down;
    for (int k = 0; k < kRunLength; ++k) {
        up[k] = storedValue<Web>(value(risingBase(k)));
        down[k] = storedValue<Web>(value(fallingBase(k)));
    }
    narrow(up, rising);
    narrow(down, falling);
}

TINQUA_SIMD_CLONES void buildSaturationField(PixelBuffer& buffer, double s, bool web) {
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
        writeSegmentedRow(buffer.row(rowOfJ(j)), store(V, web), store(unsat * V, web), rising,
                          falling);
    }
}

TINQUA_SIMD_CLONES void buildBrightnessField(PixelBuffer& buffer, double b, bool web) {
    const std::uint8_t maxByte = store(255 * b, web);
    for (int j = 0; j < kFieldSize; ++j) {
        const double f = 1 - j / 255.0;
        auto value = [&](double ramp0) { return roundHalfEven(ramp0 * f + j) * b; };
        std::uint8_t rising[kRunLength], falling[kRunLength];
        if (web)
            rampRuns<true>(value, rising, falling);
        else
            rampRuns<false>(value, rising, falling);
        writeSegmentedRow(buffer.row(rowOfJ(j)), maxByte, store(j * b, web), rising, falling);
    }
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

} // namespace tinqua::modColorBox
