// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "FieldImages.h"

#include "StoredPixel.h"

#include <array>

namespace tinqua::picker {

namespace {

constexpr int kFieldSize = 256;

// Every field row is worked out as window pixels, left to right: window column
// 255 - i shows i, and row j = 0 is the top row.

// Rows straight onto the window's pixels.
template <typename Row>
void placeRows(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, const Row& row) {
    for (int j = 0; j < kFieldSize; ++j)
        row(j, topLeft + j * pixelsPerLine);
}

// Rows into a bottom-up 24-bit buffer; a mirrored field's buffer column c is
// window column 255 - c.
template <typename Row> PixelBuffer bufferOf(bool mirrored, const Row& row) {
    PixelBuffer buffer(kFieldSize, kFieldSize);
    std::uint32_t pixels[kFieldSize];
    for (int j = 0; j < kFieldSize; ++j) {
        row(j, pixels);
        std::uint8_t* bytes = buffer.row(kFieldSize - 1 - j);
        for (int c = 0; c < kFieldSize; ++c)
            putBgr(bytes + 3 * c, pixels[mirrored ? kFieldSize - 1 - c : c]);
    }
    return buffer;
}

// Hue mode, for channels C in 0..255. The value i * ((top - base) / 255) +
// base, base = C - j * (C / 255) and top = 255 - j, is exactly n / 65025 with
// n = (255 - j) * (255 * C + i * (255 - C)). The odd denominator never puts it
// (or its 51st part) on a half, and the double formula lies far closer to it
// than to a half, so rounding either gives the same (the rendering test
// checks every C, j and i): the stored value is Unit * floor(t / D) with t =
// 2n + D / 2 and D = 2 * 65025 * Unit, Unit 51 for the web-safe steps.
// From one i to the next t grows by 2 * (255 - j) * (255 - C), never more
// than D, so a row carries the quotient and remainder from column to column.
template <std::int32_t Unit> struct HueChannel {
    static constexpr std::int32_t D = 2 * 65025 * Unit;
    std::int32_t whole, rest, step;

    HueChannel(std::int32_t C, int j) {
        const std::int32_t t = 2 * (255 - j) * 255 * C + D / 2; // at i = 0
        whole = t / D;
        rest = t % D;
        step = 2 * (255 - j) * (255 - C);
    }

    // The stored value at this i, then on to the next.
    std::uint32_t next() {
        const std::uint32_t stored = Unit * whole;
        rest += step;
        const bool carry = rest >= D;
        rest -= carry ? D : 0;
        whole += carry;
        return stored;
    }
};

template <std::int32_t Unit>
void hueRowExact(std::uint32_t* out, int j, std::int16_t R, std::int16_t G, std::int16_t B) {
    HueChannel<Unit> red(R, j), green(G, j), blue(B, j);
    for (int i = 0; i < kFieldSize; ++i)
        out[kFieldSize - 1 - i] = opaquePixel(red.next(), green.next(), blue.next());
}

// Hue mode for any channels (out-of-range ones come from a failed read-back):
// the formula in doubles.
std::uint8_t hueChannel(double C, int i, int j, bool webSafeOnly) {
    const double base = C - j * (C / 255);
    const double top = 255 - j;
    return store(i * ((top - base) / 255) + base, webSafeOnly);
}

void hueRow(std::uint32_t* out, int j, std::int16_t R, std::int16_t G, std::int16_t B,
            bool webSafeOnly) {
    const auto inByteRange = [](std::int16_t C) { return C >= 0 && C <= 255; };
    if (inByteRange(R) && inByteRange(G) && inByteRange(B))
        return webSafeOnly ? hueRowExact<51>(out, j, R, G, B) : hueRowExact<1>(out, j, R, G, B);
    for (int i = 0; i < kFieldSize; ++i) {
        out[kFieldSize - 1 - i] =
            opaquePixel(hueChannel(R, i, j, webSafeOnly), hueChannel(G, i, j, webSafeOnly),
                        hueChannel(B, i, j, webSafeOnly));
    }
}

// The hue axis i of the saturation and brightness fields runs in six segments
// ending at round(k * 42.5). In each, one channel takes the max value, one
// the min value and one the ramp from the base ramp0(i): a rising segment's
// ramp0 is 6 * (i - first) (0, 6, .., 252), a falling one's 249 - 6 * (i -
// first) (249, 243, .., -3).
enum Role { Max, Min, Ramp };

struct HueSegment {
    int first;
    int last;
    Role red, green, blue;
    bool rising;
};

constexpr HueSegment kSegments[] = {
    {0, 42, Max, Min, Ramp, true},    {43, 85, Ramp, Min, Max, false},
    {86, 128, Min, Ramp, Max, true},  {129, 170, Min, Max, Ramp, false},
    {171, 212, Ramp, Max, Min, true}, {213, 255, Max, Ramp, Min, false},
};

// The longest segment has 43 columns.
constexpr int kSegmentBases = 43;

// Each row works out the ramp once for each base: the rising ones 0, 6, ..,
// 252, then the falling ones 249, 243, .., -3; 86 values instead of 256.
constexpr int kBases = 2 * kSegmentBases;

constexpr std::array<double, kBases> kRampBases = [] {
    std::array<double, kBases> bases{};
    for (int k = 0; k < kSegmentBases; ++k) {
        bases[k] = 6 * k;
        bases[kSegmentBases + k] = 249 - 6 * k;
    }
    return bases;
}();

// The stored values of one row: max, min and the ramp for each base.
struct SegmentValues {
    std::uint8_t max;
    std::uint8_t min;
    std::uint8_t ramps[kBases];
};

// Values first, then bytes: the compiler runs the first loop on two bases at
// a time.
template <typename RampValue>
void storeRamps(SegmentValues& values, const RampValue& rampValue, bool webSafeOnly) {
    double ramps[kBases];
    for (int k = 0; k < kBases; ++k)
        ramps[k] = rampValue(kRampBases[k]);
    for (int k = 0; k < kBases; ++k)
        values.ramps[k] = store(ramps[k], webSafeOnly);
}

constexpr int shiftOf(const HueSegment& segment, Role role) {
    return segment.red == role ? 16 : segment.green == role ? 8 : 0;
}

void segmentedRow(std::uint32_t* out, const SegmentValues& values) {
    for (const HueSegment& segment : kSegments) {
        const std::uint8_t* ramps = values.ramps + (segment.rising ? 0 : kSegmentBases);
        const std::uint32_t held = opaquePixel(0, 0, 0) |
                                   std::uint32_t(values.max) << shiftOf(segment, Max) |
                                   std::uint32_t(values.min) << shiftOf(segment, Min);
        const int rampShift = shiftOf(segment, Ramp);
        for (int i = segment.first; i <= segment.last; ++i)
            out[kFieldSize - 1 - i] = held | std::uint32_t(ramps[i - segment.first]) << rampShift;
    }
}

// Saturation mode at s, row j: V = 255 - j, g = 1 - j / 255, r = round(ramp0 *
// g); max value V, min value (1 - s) * V, ramp value (1 - s) * (V - r) + r.
void saturationRow(std::uint32_t* out, int j, double s, bool webSafeOnly) {
    const int V = 255 - j;
    const double g = 1 - j / 255.0;
    SegmentValues values;
    values.max = store(V, webSafeOnly);
    values.min = store((1 - s) * V, webSafeOnly);
    storeRamps(
        values,
        [&](double ramp0) {
            const double r = roundSmall(ramp0 * g);
            return (1 - s) * (V - r) + r;
        },
        webSafeOnly);
    segmentedRow(out, values);
}

// Brightness mode at b, row j: f = 1 - j / 255, r = round(ramp0 * f + j); max
// value 255 * b, min value j * b, ramp value r * b.
void brightnessRow(std::uint32_t* out, int j, double b, bool webSafeOnly) {
    const double f = 1 - j / 255.0;
    SegmentValues values;
    values.max = store(255 * b, webSafeOnly);
    values.min = store(j * b, webSafeOnly);
    storeRamps(
        values, [&](double ramp0) { return roundSmall(ramp0 * f + j) * b; }, webSafeOnly);
    segmentedRow(out, values);
}

} // namespace

PixelBuffer DrawHueField(std::int16_t R, std::int16_t G, std::int16_t B, bool webSafeOnly) {
    return bufferOf(false,
                    [&](int j, std::uint32_t* out) { hueRow(out, j, R, G, B, webSafeOnly); });
}

PixelBuffer DrawSaturationField(float s, bool webSafeOnly) {
    return bufferOf(true,
                    [&](int j, std::uint32_t* out) { saturationRow(out, j, s, webSafeOnly); });
}

PixelBuffer DrawBrightnessField(float b, bool webSafeOnly) {
    return bufferOf(true,
                    [&](int j, std::uint32_t* out) { brightnessRow(out, j, b, webSafeOnly); });
}

void PlaceHueField(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, std::int16_t R,
                   std::int16_t G, std::int16_t B, bool webSafeOnly) {
    placeRows(topLeft, pixelsPerLine,
              [&](int j, std::uint32_t* out) { hueRow(out, j, R, G, B, webSafeOnly); });
}

void PlaceSaturationField(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, float s,
                          bool webSafeOnly) {
    placeRows(topLeft, pixelsPerLine,
              [&](int j, std::uint32_t* out) { saturationRow(out, j, s, webSafeOnly); });
}

void PlaceBrightnessField(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, float b,
                          bool webSafeOnly) {
    placeRows(topLeft, pixelsPerLine,
              [&](int j, std::uint32_t* out) { brightnessRow(out, j, b, webSafeOnly); });
}

} // namespace tinqua::picker
