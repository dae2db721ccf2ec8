#include "StripImages.h"

// The helpers below pass vectors by value; they are all inlined into one
// build variant, so the calling convention for them never matters.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

#include "ChannelStore.h"
#include "RowVectors.h"
#include "SimdClones.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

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

using picker::Pixels8;

// Every colour of a strip is worked out eight rows at a time by a generator
// whose next() gives rows v .. v + 7 as 0xffRRGGBB pixels, v = 0, 8, ...

// Colours into a row-colour table (for the 24-bit buffers).
template <typename Rows> TINQUA_ROW_INLINE void collect(Rows& rows, StripColors& colors) {
    for (int v = 0; v < kStripHeight; v += 8)
        picker::storePixels(colors.data() + v, rows.next());
}

// One row of pixels: two stores of eight, the second overlapping the first.
TINQUA_ROW_INLINE void placeRow(std::uint32_t* line, const Pixels8& pixels) {
    picker::storePixels(line, pixels);
    picker::storePixels(line + kStripWidth - 8, pixels);
}

template <std::size_t... K>
TINQUA_ROW_INLINE void placeEight(std::uint32_t* line, std::ptrdiff_t pixelsPerLine,
                                  const Pixels8& colors, std::index_sequence<K...>) {
    (placeRow(line + K * pixelsPerLine,
              __builtin_shufflevector(colors, colors, K, K, K, K, K, K, K, K)),
     ...);
}

// Rows straight onto 0xffRRGGBB pixels, row v at window row top + v. Each
// eight rows are placed as soon as their colours are known, so that working
// out the next ones overlaps the stores. Every row takes two cache lines of
// its own (window rows lie far apart); with Prefetch the lines of the next
// eight rows are asked for ahead.
template <bool Prefetch, typename Rows>
TINQUA_ROW_INLINE void place(Rows& rows, std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine) {
    for (int v = 0; v < kStripHeight; v += 8) {
        std::uint32_t* line = topLeft + v * pixelsPerLine;
        if (Prefetch && v + 8 < kStripHeight) {
            for (int k = 8; k < 16; ++k) {
                picker::prefetchForWrite(line + k * pixelsPerLine);
                picker::prefetchForWrite(line + k * pixelsPerLine + kStripWidth - 1);
            }
        }
        placeEight(line, pixelsPerLine, rows.next(), std::make_index_sequence<8>{});
    }
}

template <typename Rows>
TINQUA_ROW_INLINE void place(Rows& rows, std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine) {
    if (picker::canPrefetchForWrite())
        place<true>(rows, topLeft, pixelsPerLine);
    else
        place<false>(rows, topLeft, pixelsPerLine);
}

struct TableRows {
    const std::uint32_t* at;
    TINQUA_ROW_INLINE Pixels8 next() {
        Pixels8 pixels;
        picker::loadPixels(pixels, at);
        at += 8;
        return pixels;
    }
};

TINQUA_SIMD_CLONES void placeTable(const StripColors& colors, std::uint32_t* topLeft,
                                   std::ptrdiff_t pixelsPerLine) {
    TableRows rows{colors.data()};
    place(rows, topLeft, pixelsPerLine);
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

using picker::Doubles4;
using picker::Lanes8;
using picker::splat;

using Column = std::array<double, kStripHeight>;

// 1 - v / 255 rounded to a float, per row; each eight rows listed as
// {0, 1, 4, 5, 2, 3, 6, 7}, the order of two halves that lowWords puts in
// order.
const Column& fadeFactors() {
    static const Column factors = [] {
        Column f;
        for (int k = 0; k < kStripHeight; ++k) {
            const int v = k - k % 8 + picker::kLowWordsOrder[k % 8];
            f[k] = toFloat(1 - v / 255.0);
        }
        return f;
    }();
    return factors;
}

// Opaque pixels from the stored bytes, or from minus the web steps reached.
template <bool Web> TINQUA_ROW_INLINE Pixels8 opaquePixels(const Pixels8& bytes) {
    const Pixels8 opaque = Pixels8{} + kOpaque;
    if constexpr (Web)
        return opaque | (Pixels8{} - bytes) * 51u;
    else
        return opaque | bytes;
}

// Whole numbers held to 0..255.
TINQUA_ROW_INLINE Lanes8 heldToByte(const Lanes8& whole) {
    const Lanes8 low = {};
    const Lanes8 high = Lanes8{} + 255;
    const Lanes8 up = whole > low ? whole : low;
    return up < high ? up : high;
}

// The whole numbers r = round(c * f + v) of the saturation strip.
struct SaturationBase {
    Doubles4 channel[3];
    Doubles4 first = {0, 1, 4, 5};  // the row numbers of the two halves
    Doubles4 second = {2, 3, 6, 7}; // of eight rows
    Doubles4 eight = splat(8);
    const double* fade = fadeFactors().data();

    // With `negate`, the lanes give -c * f - v, exactly the negation.
    TINQUA_ROW_INLINE SaturationBase(const double (&rgb)[3], bool negate) {
        const double sign = negate ? -1.0 : 1.0;
        for (int k = 0; k < 3; ++k)
            channel[k] = splat(sign * rgb[k]);
        first *= sign;
        second *= sign;
        eight *= sign;
    }

    // The next eight rows as pixel bytes: `rows.stored(a, b)` turns one
    // channel's c * f + v of those rows (|value| < 2^16, two halves of four)
    // into its stored values, one a lane in row order (or minus the web steps
    // reached).
    template <typename Rows> TINQUA_ROW_INLINE Pixels8 nextBytes(const Rows& rows) {
        Doubles4 f0, f1;
        std::memcpy(&f0, fade, sizeof f0);
        std::memcpy(&f1, fade + 4, sizeof f1);
        const Pixels8 blue = rows.stored(channel[2] * f0 + first, channel[2] * f1 + second);
        const Pixels8 green = rows.stored(channel[1] * f0 + first, channel[1] * f1 + second);
        const Pixels8 red = rows.stored(channel[0] * f0 + first, channel[0] * f1 + second);
        fade += 8;
        first += eight;
        second += eight;
        return (red << 16) + (green << 8) + blue;
    }
};

// Rows of the saturation strip, channel value round(c * f + v) * b stored
// by rounding, held to 0..255 as `Hold` says:
// - Nothing: channels in 0..255 and b in 0..1 give r in 0..255 (c * f + v
//   stays within 255 and a hair) and r * b in 0..255, nothing to hold;
// - Whole: with |b| <= kSmallBright every value is below 2^31 in size, so
//   adding 1.5 * 2^52 leaves it rounded in the low 32 bits and it is held as
//   a whole number (the same as holding first, rounding never falling as the
//   value grows);
// - First: other b (NaN too) are held as doubles first.
constexpr double kSmallBright = 1000;
enum class Hold { Nothing, Whole, First };

template <Hold Held> struct SaturationRows : SaturationBase {
    Doubles4 bright;

    TINQUA_ROW_INLINE SaturationRows(const double (&rgb)[3], double b)
        : SaturationBase(rgb, false), bright(splat(b)) {}

    TINQUA_ROW_INLINE Pixels8 next() { return opaquePixels<false>(nextBytes(*this)); }

    // The stored values of round(value) * b.
    TINQUA_ROW_INLINE Pixels8 stored(Doubles4 first, Doubles4 second) const {
        picker::roundSmall4(first);
        picker::roundSmall4(second);
        if constexpr (Held == Hold::First) {
            return picker::heldRoundedWords(first * bright, second * bright);
        } else {
            const Pixels8 whole = picker::roundedWords(first * bright, second * bright);
            if constexpr (Held == Hold::Whole)
                return reinterpret_cast<Pixels8>(heldToByte(reinterpret_cast<Lanes8>(whole)));
            else
                return whole;
        }
    }
};

// Beyond every r of the saturation strip: |r| <= 32768 + 255.
constexpr int kBeyondR = 40000;

// The least whole r with r * b >= step, or kBeyondR when there is none; b >= 0
// or NaN. r * b (a double product) never falls as the whole number r grows
// when b >= 0, so it reaches a web step exactly when r reaches this.
TINQUA_ROW_INLINE std::int32_t leastReachingR(double step, double b) {
    if (!(b > 0))
        return kBeyondR;
    return picker::leastReaching(-kBeyondR, kBeyondR - 1, step / b, [&](std::int32_t r) {
        return static_cast<double>(r) * b >= step;
    });
}

// The web-safe saturation strip: a web step for each threshold r reaches. A
// negative b is the same with -r and -b (the product is the same), a NaN or
// zero b reaches no step.
class WebSaturationRows : SaturationBase {
public:
    TINQUA_ROW_INLINE WebSaturationRows(const double (&rgb)[3], double b)
        : SaturationBase(rgb, b < 0) {
        const double positive = b < 0 ? -b : b;
        const picker::WebSteps& steps = picker::webSteps();
        for (int i = 0; i < 5; ++i)
            at_[i] = Lanes8{} + (leastReachingR(steps[i], positive) - 1);
    }

    TINQUA_ROW_INLINE Pixels8 next() { return opaquePixels<true>(nextBytes(*this)); }

    // Minus the web steps each r = round(value) reaches.
    TINQUA_ROW_INLINE Pixels8 stored(const Doubles4& first, const Doubles4& second) const {
        const Lanes8 r = reinterpret_cast<Lanes8>(picker::roundedWords(first, second));
        return reinterpret_cast<Pixels8>(picker::minusStepsReached(r, at_));
    }

private:
    Lanes8 at_[5];
};

// The web-safe saturation strip for channels in 0..255 and b in 0..1: every
// r is in 0..255 and every threshold at least 1 (0 * b reaches no step), so
// the three channels' r are compared at once as the bytes of a pixel, 128
// taken off each to compare them signed; a threshold past 255 becomes 127,
// which no byte passes.
class ByteWebSaturationRows : SaturationBase {
    using Bytes32 = std::int8_t __attribute__((vector_size(32)));

public:
    TINQUA_ROW_INLINE ByteWebSaturationRows(const double (&rgb)[3], double b)
        : SaturationBase(rgb, false) {
        const picker::WebSteps& steps = picker::webSteps();
        for (int i = 0; i < 5; ++i) {
            const std::int32_t least = leastReachingR(steps[i], b);
            const std::uint32_t byte = least > 255 ? 127 : static_cast<std::uint8_t>(least - 129);
            // The alpha byte (0 here) passes none.
            at_[i] =
                reinterpret_cast<Bytes32>(Pixels8{} + (127u << 24 | byte << 16 | byte << 8 | byte));
        }
    }

    TINQUA_ROW_INLINE Pixels8 next() {
        const Bytes32 r = reinterpret_cast<Bytes32>(nextBytes(*this) ^ 0x80808080u);
        const Bytes32 reached = picker::minusStepsReached(r, at_);
        return (Pixels8{} + kOpaque) | reinterpret_cast<Pixels8>(-reached) * 51u;
    }

    // The whole numbers r = round(value), 0..255.
    TINQUA_ROW_INLINE Pixels8 stored(const Doubles4& first, const Doubles4& second) const {
        return picker::roundedWords(first, second);
    }

private:
    Bytes32 at_[5];
};

// Rows of the brightness strip: channel value round(c * (255 - v) / 255).
// With n = c * (255 - v), a whole number, that is floor((n + 127) / 255) (n /
// 255 is never a half), the same as the double formula for every 16-bit c
// and every v (checked). Stores hold it to 0..255, the same as holding n to
// 0 .. 255 * 255 first; then floor(m / 255) for 0 <= m < 2^16 is
// (m * 0x8081) >> 23. Web-safe: a whole value r stores 51 for every web step
// 51k + 25.5 it reaches, floor((r + 25) / 51) of them, which is
// floor((n + 127 + 25 * 255) / (51 * 255)) = ((n + 6502) * 20641) >> 28 for
// 0 <= n <= 255 * 255 (checked).
template <bool Web> struct BrightnessRows {
    Lanes8 product[3];
    Lanes8 fall[3];

    TINQUA_ROW_INLINE explicit BrightnessRows(const std::int32_t (&rgb)[3]) {
        for (int k = 0; k < 3; ++k) {
            const std::int32_t c = rgb[k];
            for (int v = 0; v < 8; ++v)
                product[k][v] = c * (255 - v);
            fall[k] = Lanes8{} + 8 * c;
        }
    }

    TINQUA_ROW_INLINE Pixels8 next() {
        const Lanes8 low = {};
        const Lanes8 high = Lanes8{} + 255 * 255;
        Pixels8 bytes = {};
#pragma GCC unroll 3
        for (int k = 0; k < 3; ++k) {
            Lanes8 n = product[k] > low ? product[k] : low;
            n = n < high ? n : high;
            product[k] -= fall[k];
            const Pixels8 m = reinterpret_cast<Pixels8>(n);
            if constexpr (Web)
                bytes |= ((m + 6502u) * 20641u) >> 28 << (16 - 8 * k);
            else
                bytes |= ((m + 127u) * 0x8081u) >> 23 << (16 - 8 * k);
        }
        if constexpr (Web)
            bytes *= 51u;
        return opaquePixels<false>(bytes);
    }
};

// Into `colors` when given, else onto the window pixels.
template <typename Rows, typename... Args>
TINQUA_ROW_INLINE void build(StripColors* colors, std::uint32_t* topLeft,
                             std::ptrdiff_t pixelsPerLine, const Args&... args) {
    Rows rows(args...);
    if (colors)
        collect(rows, *colors);
    else
        place(rows, topLeft, pixelsPerLine);
}

TINQUA_SIMD_CLONES void saturationStrip(StripColors* colors, std::uint32_t* topLeft,
                                        std::ptrdiff_t pixelsPerLine, std::int16_t R,
                                        std::int16_t G, std::int16_t B, float b, bool web) {
    const double rgb[3] = {static_cast<double>(R), static_cast<double>(G), static_cast<double>(B)};
    const double bright = b;
    const auto inByteRange = [](std::int16_t c) { return c >= 0 && c <= 255; };
    const bool inRange =
        inByteRange(R) && inByteRange(G) && inByteRange(B) && bright >= 0 && bright <= 1;
    if (web && inRange)
        build<ByteWebSaturationRows>(colors, topLeft, pixelsPerLine, rgb, bright);
    else if (web)
        build<WebSaturationRows>(colors, topLeft, pixelsPerLine, rgb, bright);
    else if (inRange)
        build<SaturationRows<Hold::Nothing>>(colors, topLeft, pixelsPerLine, rgb, bright);
    else if (std::fabs(bright) <= kSmallBright)
        build<SaturationRows<Hold::Whole>>(colors, topLeft, pixelsPerLine, rgb, bright);
    else
        build<SaturationRows<Hold::First>>(colors, topLeft, pixelsPerLine, rgb, bright);
}

TINQUA_SIMD_CLONES void brightnessStrip(StripColors* colors, std::uint32_t* topLeft,
                                        std::ptrdiff_t pixelsPerLine, std::int16_t R,
                                        std::int16_t G, std::int16_t B, bool web) {
    const std::int32_t rgb[3] = {R, G, B};
    if (web)
        build<BrightnessRows<true>>(colors, topLeft, pixelsPerLine, rgb);
    else
        build<BrightnessRows<false>>(colors, topLeft, pixelsPerLine, rgb);
}

StripColors saturationColors(std::int16_t R, std::int16_t G, std::int16_t B, float b,
                             bool webSafeOnly) {
    StripColors colors;
    saturationStrip(&colors, nullptr, 0, R, G, B, b, webSafeOnly);
    return colors;
}

StripColors brightnessColors(std::int16_t R, std::int16_t G, std::int16_t B, bool webSafeOnly) {
    StripColors colors;
    brightnessStrip(&colors, nullptr, 0, R, G, B, webSafeOnly);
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
    return stripBuffer(saturationColors(R, G, B, b, webSafeOnly));
}

PixelBuffer DrawBrightnessStrip(std::int16_t R, std::int16_t G, std::int16_t B, bool webSafeOnly) {
    return stripBuffer(brightnessColors(R, G, B, webSafeOnly));
}

void PlaceHueStrip(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, bool webSafeOnly) {
    placeTable(hueColors(webSafeOnly), topLeft, pixelsPerLine);
}

void PlaceSaturationStrip(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, std::int16_t R,
                          std::int16_t G, std::int16_t B, float b, bool webSafeOnly) {
    saturationStrip(nullptr, topLeft, pixelsPerLine, R, G, B, b, webSafeOnly);
}

void PlaceBrightnessStrip(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, std::int16_t R,
                          std::int16_t G, std::int16_t B, bool webSafeOnly) {
    brightnessStrip(nullptr, topLeft, pixelsPerLine, R, G, B, webSafeOnly);
}

} // namespace tinqua::picker
