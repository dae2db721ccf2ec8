#include "FieldImages.h"

// The helpers below pass vectors by value; they are all inlined into one
// build variant, so the calling convention for them never matters.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

#include "ChannelStore.h"
#include "RowVectors.h"
#include "SimdClones.h"

#include <array>
#include <cstring>
#include <type_traits>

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
// The bases from the last down to the first (see rampRuns).
using Bases = std::array<double, kRunLength>;
constexpr Bases lastFirst(double first, double step) {
    Bases bases{};
    for (int m = 0; m < kRunLength; ++m)
        bases[m] = first + step * (kRunLength - 1 - m);
    return bases;
}
constexpr Bases kRisingBases = lastFirst(0, 6);
constexpr Bases kFallingBases = lastFirst(249, -6);

// Shift of a channel within a 0xffRRGGBB pixel.
constexpr int kRedShift = 16, kGreenShift = 8, kBlueShift = 0;
constexpr std::uint32_t kOpaque = 0xff000000u;

// One window row of a field as 0xffRRGGBB pixels, left to right.
using PixelRow = std::array<std::uint32_t, kFieldSize>;

// j = 0 on the top window row; buffer rows run bottom-up.
constexpr int rowOfJ(int j) {
    return kFieldSize - 1 - j;
}

// A row's ramp values for all 88 bases, the rising run and then the falling
// one, eight at a time. A group of eight is worked out as two halves of four
// doubles whose low words, interleaved, give the eight in order (see
// lowWords), so the bases are listed here in that interleaved order.
constexpr int kRampValues = 2 * kRunLength;
constexpr int kGroups = kRampValues / 8;
constexpr std::array<double, kRampValues> groupedBases() {
    std::array<double, kRampValues> out{};
    for (int m = 0; m < kRampValues; ++m) {
        const int source = m - m % 8 + picker::kLowWordsOrder[m % 8];
        out[m] = source < kRunLength ? kRisingBases[source] : kFallingBases[source - kRunLength];
    }
    return out;
}
constexpr std::array<double, kRampValues> kGroupedBases = groupedBases();

using picker::Doubles4;
using picker::kRoundShift;
using picker::Lanes8;
using picker::lowWords;
using picker::Pixels8;
using picker::splat;

// The stored web-safe value of eight whole numbers r whose values reach the
// web steps exactly from r > reachedAbove[k] on: 51 for every step reached.
TINQUA_ROW_INLINE Pixels8 webBytes(const Lanes8& r, const Lanes8 (&reachedAbove)[5]) {
    return reinterpret_cast<Pixels8>(-picker::minusStepsReached(r, reachedAbove)) * 51u;
}

// Every base's stored ramp value of one row into `out`, in run order:
// `group(a, b)` gives eight of them from their two halves of bases.
template <typename Group>
TINQUA_ROW_INLINE void rampGroups(std::uint32_t* __restrict out, const Group& group) {
#pragma GCC unroll 11
    for (int k = 0; k < kGroups; ++k) {
        Doubles4 a, b;
        std::memcpy(&a, kGroupedBases.data() + 8 * k, sizeof a);
        std::memcpy(&b, kGroupedBases.data() + 8 * k + 4, sizeof b);
        picker::storePixels(out + 8 * k, group(a, b));
    }
}

// The whole numbers r of the ramps (and -r) stay within these bounds.
constexpr std::int32_t kLeastRamp = -272, kMostRamp = 272;

// r > reachedAbove[k] from the least r in bounds whose `reaches(r, step)`
// holds for web step k (none: beyond the bounds); the caller's values must
// never fall as r grows.
template <typename Guess, typename Reaches>
TINQUA_ROW_INLINE void stepThresholds(const Guess& guess, const Reaches& reaches,
                                      Lanes8 (&reachedAbove)[5]) {
    const picker::WebSteps& steps = picker::webSteps();
    for (int k = 0; k < 5; ++k) {
        const double step = steps[k];
        const std::int32_t least = picker::leastReaching(
            kLeastRamp, kMostRamp, guess(step),
            [&](std::int32_t r) TINQUA_LAMBDA_INLINE { return reaches(r, step); });
        reachedAbove[k] = Lanes8{} + (least - 1);
    }
}

constexpr int shiftOf(const HueSegment& segment, Role role) {
    return segment.red == role ? kRedShift : segment.green == role ? kGreenShift : kBlueShift;
}

// Segment `Index` of a mirrored row: window column d shows i = 255 - d, so
// the segment lands on d = 255 - last .. 255 - first, last base first. Eight
// pixels a store; the last store is moved back to end with the segment, so
// nothing outside it is written.
template <int Index>
TINQUA_ROW_INLINE void segmentPixels(std::uint32_t* __restrict out, std::uint32_t maxByte,
                                     std::uint32_t minByte, const std::uint32_t* rising,
                                     const std::uint32_t* falling) {
    constexpr HueSegment segment = kSegments[Index];
    constexpr int length = segment.last - segment.first + 1;
    constexpr int rampShift = shiftOf(segment, Ramp);
    const std::uint32_t held =
        kOpaque | maxByte << shiftOf(segment, Max) | minByte << shiftOf(segment, Min);
    const std::uint32_t* ramp = (segment.rising ? rising : falling) + (kRunLength - length);
    std::uint32_t* line = out + (kFieldSize - 1 - segment.last);
    auto put = [&](int t) {
        picker::Pixels8 pixels;
        picker::loadPixels(pixels, ramp + t);
        picker::storePixels(line + t, (pixels << rampShift) | held);
    };
#pragma GCC unroll 6
    for (int t = 0; t + 8 < length; t += 8)
        put(t);
    put(length - 8);
}

TINQUA_ROW_INLINE void segmentedRow(std::uint32_t* __restrict out, std::uint32_t maxByte,
                                    std::uint32_t minByte, const std::uint32_t* rising,
                                    const std::uint32_t* falling) {
    segmentPixels<5>(out, maxByte, minByte, rising, falling);
    segmentPixels<4>(out, maxByte, minByte, rising, falling);
    segmentPixels<3>(out, maxByte, minByte, rising, falling);
    segmentPixels<2>(out, maxByte, minByte, rising, falling);
    segmentPixels<1>(out, maxByte, minByte, rising, falling);
    segmentPixels<0>(out, maxByte, minByte, rising, falling);
}

template <bool Web> TINQUA_ROW_INLINE void hueLine(std::uint8_t* out, double base, double step) {
    // Window column d shows i = 255 - d.
    std::array<std::int32_t, kFieldSize> values;
    for (int d = 0; d < kFieldSize; ++d)
        values[d] = storedValue<Web>((kFieldSize - 1 - d) * step + base);
    for (int d = 0; d < kFieldSize; ++d)
        out[d] = static_cast<std::uint8_t>(values[d]);
}

// For a channel C in 0..255 the value at row j is exactly N / 65025 with
// N = (255 - j) * (255 * C + i * (255 - C)); an odd denominator never puts it
// (or its 51st part) on a half, and the double formula lies far closer to it
// than to a half, so both round alike (checked for every C, j and i). So the
// stored value is floor((2N + D / 2) / D), D = 2 * 65025 (times 51 for the
// web-safe steps, in units of 51). Along a row the numerator falls by the same
// amount every eight columns, so eight lanes carry quotient and remainder
// from block to block with a subtraction and one borrow, exactly.
template <bool Web> struct HueChannelRun {
    static constexpr std::int32_t kHalf = Web ? 65025 * 51 : 65025;
    static constexpr std::int32_t kDivisor = 2 * kHalf;
    static constexpr std::int32_t kUnit = Web ? 51 : 1;

    picker::Lanes8 value; // stored value at the block's eight columns
    picker::Lanes8 rest;  // what the division left over
    std::int32_t valueDrop;
    std::int32_t restDrop;
    int shift;

    TINQUA_ROW_INLINE void start(std::int32_t first, std::int32_t per, int channelShift) {
        for (int lane = 0; lane < 8; ++lane) {
            const std::int32_t numerator = first + per * (kFieldSize - 1 - lane);
            value[lane] = kUnit * (numerator / kDivisor);
            rest[lane] = numerator % kDivisor;
        }
        valueDrop = kUnit * (8 * per / kDivisor);
        restDrop = 8 * per % kDivisor;
        shift = channelShift;
    }

    // Adds this channel to the block's pixels and moves on to the next block.
    TINQUA_ROW_INLINE void addTo(picker::Pixels8& pixels) {
        pixels |= reinterpret_cast<picker::Pixels8>(value) << shift;
        rest -= restDrop;
        value -= valueDrop;
        const picker::Lanes8 borrow = rest < 0;
        rest += borrow & kDivisor;
        value -= borrow & kUnit;
    }
};

template <bool Web, int Moving>
TINQUA_ROW_INLINE void hueRowRuns(std::uint32_t* __restrict out, std::uint32_t held,
                                  HueChannelRun<Web> (&runs)[3]) {
    const picker::Pixels8 fixed = {held, held, held, held, held, held, held, held};
    // Local copies, so the lanes stay in registers across the row.
    HueChannelRun<Web> local[Moving > 0 ? Moving : 1];
    for (int k = 0; k < Moving; ++k)
        local[k] = runs[k];
    for (int d = 0; d < kFieldSize; d += 8) {
        picker::Pixels8 pixels = fixed;
#pragma GCC unroll 3
        for (int k = 0; k < Moving; ++k)
            local[k].addTo(pixels);
        picker::storePixels(out + d, pixels);
    }
}

template <bool Web>
TINQUA_ROW_INLINE void hueRowExact(std::uint32_t* __restrict out, const std::uint32_t (&color)[3],
                                   int j) {
    using Run = HueChannelRun<Web>;
    const std::int32_t w = kFieldSize - 1 - j;
    std::uint32_t held = kOpaque;
    Run runs[3];
    int moving = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const std::int32_t C = static_cast<std::int32_t>(color[channel]);
        const std::int32_t first = 2 * w * 255 * C + Run::kHalf; // 2N + D / 2 at i = 0
        const std::int32_t per = 2 * w * (255 - C);              // and its growth per step of i
        if (per == 0)                                            // the same all along the row
            held |= static_cast<std::uint32_t>(Run::kUnit * (first / Run::kDivisor))
                    << (8 * channel);
        else
            runs[moving++].start(first, per, 8 * channel);
    }
    switch (moving) {
    case 0:
        hueRowRuns<Web, 0>(out, held, runs);
        break;
    case 1:
        hueRowRuns<Web, 1>(out, held, runs);
        break;
    case 2:
        hueRowRuns<Web, 2>(out, held, runs);
        break;
    default:
        hueRowRuns<Web, 3>(out, held, runs);
    }
}

bool inByteRange(double c) {
    return c >= 0 && c <= 255;
}

// Channels outside 0..255 (only from out-of-range arguments): the double formula.
TINQUA_ROW_INLINE void hueRowGeneral(std::uint32_t* __restrict out, const double (&color)[3], int j,
                                     bool web) {
    const double top = 255 - j;
    std::uint8_t channels[3][kFieldSize];
    for (int channel = 0; channel < 3; ++channel) {
        const double c = color[channel];
        const double base = c - j * (c / 255);
        const double step = (top - base) / 255;
        if (step == 0) // a channel at 255: i * 0 + base is base all along the row
            std::memset(channels[channel], store(base, web), kFieldSize);
        else if (web)
            hueLine<true>(channels[channel], base, step);
        else
            hueLine<false>(channels[channel], base, step);
    }
    for (int d = 0; d < kFieldSize; ++d)
        out[d] = kOpaque | std::uint32_t(channels[2][d]) << kRedShift |
                 std::uint32_t(channels[1][d]) << kGreenShift | channels[0][d];
}

template <typename Sink>
TINQUA_ROW_INLINE void buildHueRows(const Sink& sink, const double (&color)[3], bool web) {
    const bool exact = inByteRange(color[0]) && inByteRange(color[1]) && inByteRange(color[2]);
    const std::uint32_t whole[3] = {static_cast<std::uint32_t>(exact ? color[0] : 0),
                                    static_cast<std::uint32_t>(exact ? color[1] : 0),
                                    static_cast<std::uint32_t>(exact ? color[2] : 0)};
    for (int j = 0; j < kFieldSize; ++j) {
        std::uint32_t* out = sink.row(j);
        if (exact && web)
            hueRowExact<true>(out, whole, j);
        else if (exact)
            hueRowExact<false>(out, whole, j);
        else
            hueRowGeneral(out, color, j, web);
        sink.done(j, false);
    }
}

// storedValue<false> of eight ramp values from their two halves. InRange:
// the values of the bases the segments use stay below 255.5 and are no NaN
// (the ramps dip to -3, though), so they are rounded as they are and only
// held at 0.
template <bool InRange>
TINQUA_ROW_INLINE Pixels8 roundedEight(const Doubles4& a, const Doubles4& b) {
    if constexpr (InRange) {
        const Lanes8 whole = reinterpret_cast<Lanes8>(picker::roundedWords(a, b));
        return reinterpret_cast<Pixels8>(whole > Lanes8{} ? whole : Lanes8{});
    } else {
        return picker::heldRoundedWords(a, b);
    }
}

// Calls rows(std::true_type) when inRange holds, else rows(std::false_type).
template <typename Rows> TINQUA_ROW_INLINE void withRange(bool inRange, const Rows& rows) {
    if (inRange)
        rows(std::true_type{});
    else
        rows(std::false_type{});
}

// The max and min bytes of a row.
struct HeldBytes {
    std::uint32_t max;
    std::uint32_t min;
};

// The rows of a saturation or brightness field: `ramp(j, out)` works out the
// stored ramp values of row j, `held(j)` its max and min bytes. Each row's
// ramp values are worked out one row ahead, so that the segments read them
// back long after they were written.
template <typename Sink, typename Ramp, typename Held>
TINQUA_ROW_INLINE void segmentedRows(const Sink& sink, const Ramp& ramp, const Held& held) {
    alignas(32) std::uint32_t runs[2][kRampValues];
    ramp(0, runs[0]);
    for (int j = 0; j < kFieldSize; ++j) {
        if (j + 1 < kFieldSize)
            ramp(j + 1, runs[(j + 1) & 1]);
        const std::uint32_t* row = runs[j & 1];
        const HeldBytes bytes = held(j);
        segmentedRow(sink.row(j), bytes.max, bytes.min, row, row + kRunLength);
        sink.done(j, true);
    }
}

// Saturation mode, row j: V = 255 - j, r = round(ramp0 * g) and the ramp
// value unsat * (V - r) + r.
template <bool Web, typename Sink>
TINQUA_ROW_INLINE void saturationRows(const Sink& sink, double s) {
    const double unsat = 1 - s;
    const auto held = [unsat](int j) TINQUA_LAMBDA_INLINE {
        const int V = 255 - j;
        return HeldBytes{picker::store<Web>(V), picker::store<Web>(unsat * V)};
    };
    // The ramp values of four bases.
    const auto values = [unsat](Doubles4 ramp0, const Doubles4& g, const Doubles4& V)
                            TINQUA_LAMBDA_INLINE {
                                Doubles4 r = ramp0 * g;
                                picker::roundSmall4(r);
                                return splat(unsat) * (V - r) + r;
                            };
    // The rows from each eight ramp values, stored by `store(first, second)`
    // from their two halves.
    const auto valueRows = [&](const auto& store) TINQUA_LAMBDA_INLINE {
        segmentedRows(
            sink,
            [&](int j, std::uint32_t* out) TINQUA_LAMBDA_INLINE {
                const Doubles4 g = splat(1 - j / 255.0), V = splat(255 - j);
                rampGroups(out, [&](const Doubles4& a, const Doubles4& b) TINQUA_LAMBDA_INLINE {
                    return store(values(a, g, V), values(b, g, V));
                });
            },
            held);
    };
    if constexpr (!Web) {
        // With unsat in 0..1 each value lies between r and V.
        withRange(s >= 0 && s <= 1, [&](auto inRange) TINQUA_LAMBDA_INLINE {
            valueRows([](const Doubles4& first, const Doubles4& second) TINQUA_LAMBDA_INLINE {
                return roundedEight<decltype(inRange)::value>(first, second);
            });
        });
    } else if (s >= 0 && s <= 1) {
        // With unsat in 0..1 the value never falls as r grows (it moves by
        // 1 - unsat a step), so each row reaches a web step from a whole r on.
        const double perStep = 1 / (1 - unsat);
        segmentedRows(
            sink,
            [&](int j, std::uint32_t* out) TINQUA_LAMBDA_INLINE {
                const double V = 255 - j;
                Lanes8 reachedAbove[5];
                stepThresholds([&](double step)
                                   TINQUA_LAMBDA_INLINE { return (step - unsat * V) * perStep; },
                               [&](std::int32_t r, double step) TINQUA_LAMBDA_INLINE {
                                   const double rd = r;
                                   return unsat * (V - rd) + rd >= step;
                               },
                               reachedAbove);
                const Doubles4 g = splat(1 - j / 255.0);
                rampGroups(out, [&](const Doubles4& a, const Doubles4& b) TINQUA_LAMBDA_INLINE {
                    const Pixels8 r = picker::roundedWords(a * g, b * g);
                    return webBytes(reinterpret_cast<Lanes8>(r), reachedAbove);
                });
            },
            held);
    } else {
        // Out-of-range saturation: the values compared with the steps one by one.
        const picker::WebStepLanes steps(picker::webSteps());
        valueRows([&](const Doubles4& first, const Doubles4& second) TINQUA_LAMBDA_INLINE {
            Doubles4 a, b;
            picker::webSafe4(first, steps, a);
            picker::webSafe4(second, steps, b);
            return picker::roundedWords(a, b);
        });
    }
}

template <typename Sink>
TINQUA_ROW_INLINE void buildSaturationRows(const Sink& sink, double s, bool web) {
    if (web)
        saturationRows<true>(sink, s);
    else
        saturationRows<false>(sink, s);
}

// Brightness mode, row j: r = round(ramp0 * f + j) and the ramp value r * b.
template <bool Web, typename Sink>
TINQUA_ROW_INLINE void brightnessRows(const Sink& sink, double b) {
    const std::uint32_t maxByte = picker::store<Web>(255 * b);
    const auto held = [&](int j) TINQUA_LAMBDA_INLINE {
        return HeldBytes{maxByte, picker::store<Web>(j * b)};
    };
    // r + 1.5 * 2^52 for four bases: r in the low words.
    const auto shiftedR = [](const Doubles4& ramp0, const Doubles4& f, const Doubles4& j)
                              TINQUA_LAMBDA_INLINE { return ramp0 * f + j + splat(kRoundShift); };
    if constexpr (!Web) {
        // With b in 0..1 each value lies between 0 and r.
        withRange(b >= 0 && b <= 1, [&](auto inRange) TINQUA_LAMBDA_INLINE {
            segmentedRows(
                sink,
                [&](int j, std::uint32_t* out) TINQUA_LAMBDA_INLINE {
                    const Doubles4 f = splat(1 - j / 255.0), jj = splat(j);
                    rampGroups(out, [&](const Doubles4& a, const Doubles4& c) TINQUA_LAMBDA_INLINE {
                        const Doubles4 shift = splat(kRoundShift);
                        return roundedEight<decltype(inRange)::value>(
                            (shiftedR(a, f, jj) - shift) * splat(b),
                            (shiftedR(c, f, jj) - shift) * splat(b));
                    });
                },
                held);
        });
    } else {
        // r * b never falls as r grows when b >= 0; for b < 0 it is (-r) * (-b).
        const bool negative = b < 0;
        const double size = negative ? -b : b;
        Lanes8 reachedAbove[5];
        stepThresholds([&](double step) TINQUA_LAMBDA_INLINE { return step / size; },
                       [&](std::int32_t r, double step)
                           TINQUA_LAMBDA_INLINE { return r * size >= step; },
                       reachedAbove);
        const Lanes8 sign = Lanes8{} + (negative ? -1 : 0);
        segmentedRows(
            sink,
            [&](int j, std::uint32_t* out) TINQUA_LAMBDA_INLINE {
                const Doubles4 f = splat(1 - j / 255.0), jj = splat(j);
                rampGroups(out, [&](const Doubles4& a, const Doubles4& c) TINQUA_LAMBDA_INLINE {
                    const Lanes8 r =
                        reinterpret_cast<Lanes8>(lowWords(shiftedR(a, f, jj), shiftedR(c, f, jj)));
                    return webBytes((r ^ sign) - sign, reachedAbove);
                });
            },
            held);
    }
}

template <typename Sink>
TINQUA_ROW_INLINE void buildBrightnessRows(const Sink& sink, double b, bool web) {
    if (web)
        brightnessRows<true>(sink, b);
    else
        brightnessRows<false>(sink, b);
}

// Rows into a bottom-up 24-bit buffer, through one window row of pixels; a
// mirrored field's buffer column c is window column 255 - c.
struct BufferSink {
    PixelBuffer& buffer;
    PixelRow& pixels;
    TINQUA_ROW_INLINE std::uint32_t* row(int) const { return pixels.data(); }
    TINQUA_ROW_INLINE void done(int j, bool mirrored) const {
        std::array<std::uint8_t, 3 * kFieldSize> out;
        for (int c = 0; c < kFieldSize; ++c) {
            const std::uint32_t pixel = pixels[mirrored ? kFieldSize - 1 - c : c];
            out[3 * c] = static_cast<std::uint8_t>(pixel >> kBlueShift);
            out[3 * c + 1] = static_cast<std::uint8_t>(pixel >> kGreenShift);
            out[3 * c + 2] = static_cast<std::uint8_t>(pixel >> kRedShift);
        }
        std::memcpy(buffer.row(rowOfJ(j)), out.data(), out.size());
    }
};

// Rows straight onto the window's pixels, top row first.
struct PixelSink {
    std::uint32_t* top;
    std::ptrdiff_t pixelsPerLine;
    TINQUA_ROW_INLINE std::uint32_t* row(int j) const { return top + j * pixelsPerLine; }
    TINQUA_ROW_INLINE void done(int, bool) const {}
};

TINQUA_SIMD_CLONES void buildHueField(PixelBuffer& buffer, const double (&color)[3], bool web) {
    PixelRow pixels;
    buildHueRows(BufferSink{buffer, pixels}, color, web);
}

TINQUA_SIMD_CLONES void buildSaturationField(PixelBuffer& buffer, double s, bool web) {
    PixelRow pixels;
    buildSaturationRows(BufferSink{buffer, pixels}, s, web);
}

TINQUA_SIMD_CLONES void buildBrightnessField(PixelBuffer& buffer, double b, bool web) {
    PixelRow pixels;
    buildBrightnessRows(BufferSink{buffer, pixels}, b, web);
}

TINQUA_SIMD_CLONES void placeHueField(std::uint32_t* top, std::ptrdiff_t pixelsPerLine,
                                      const double (&color)[3], bool web) {
    buildHueRows(PixelSink{top, pixelsPerLine}, color, web);
}

TINQUA_SIMD_CLONES void placeSaturationField(std::uint32_t* top, std::ptrdiff_t pixelsPerLine,
                                             double s, bool web) {
    buildSaturationRows(PixelSink{top, pixelsPerLine}, s, web);
}

TINQUA_SIMD_CLONES void placeBrightnessField(std::uint32_t* top, std::ptrdiff_t pixelsPerLine,
                                             double b, bool web) {
    buildBrightnessRows(PixelSink{top, pixelsPerLine}, b, web);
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
