// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// How the computed channel values of the picker images become pixels.

#include <cstdint>

namespace tinqua::picker {

// round for |value| < 2^51, in line: adding 1.5 * 2^52 leaves no fraction,
// rounded half to even as nearbyint does, and taking it away again is exact.
// A field rounds some fifty thousand values a painting; a call to nearbyint
// for each would cost more than all the rest.
inline double roundSmall(double value) {
    constexpr double kShift = 6755399441055744.0; // 1.5 * 2^52
    return (value + kShift) - kShift;
}

// round(value), or the nearest web-safe step 51 * round(value / 51) when
// webSafeOnly is set. The falling ramps of the fields dip to -3, so anything
// below 0 is 0; values above 255 (only from out-of-range arguments) are held
// at 255, and NaN is 0. Holding first gives what holding the rounded value
// does, as rounding never falls when the value grows.
inline std::uint8_t store(double value, bool webSafeOnly) {
    const double low = value > 0 ? value : 0.0; // NaN fails the test
    const double held = low < 255 ? low : 255.0;
    return static_cast<std::uint8_t>(webSafeOnly ? 51 * roundSmall(held / 51) : roundSmall(held));
}

// An opaque 0xffRRGGBB pixel, as the window's back buffer holds it.
inline std::uint32_t opaquePixel(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return 0xff000000u | red << 16 | green << 8 | blue;
}

// The pixel as blue, green, red bytes of a 24-bit buffer.
inline void putBgr(std::uint8_t* to, std::uint32_t pixel) {
    to[0] = static_cast<std::uint8_t>(pixel);
    to[1] = static_cast<std::uint8_t>(pixel >> 8);
    to[2] = static_cast<std::uint8_t>(pixel >> 16);
}

} // namespace tinqua::picker
