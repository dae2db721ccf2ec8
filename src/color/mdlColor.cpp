// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "mdlColor.h"

#include "Rounding.h"

#include <cstdio>

namespace tinqua::mdlColor {

namespace {
// A zero goes in front and the last two hex digits are kept: 10 gives "0A", 255 gives "FF" and 300
// (0x12C) gives "2C". A negative value prints as its unsigned 32-bit pattern, at most nine
// characters, which fits the buffer.
std::string hexPair(std::int32_t value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "0%X", static_cast<unsigned>(value));
    const std::string text(digits);
    return text.substr(text.size() - 2);
}
} // namespace

RGBColor LongToRGB(ColorRef color) {
    const auto bits = static_cast<std::uint32_t>(color);
    return {static_cast<std::int32_t>(bits & 0xFF), static_cast<std::int32_t>((bits >> 8) & 0xFF),
            static_cast<std::int32_t>((bits >> 16) & 0xFF)};
}

std::string RGBToHex(std::int32_t red, std::int32_t green, std::int32_t blue) {
    return hexPair(red) + hexPair(green) + hexPair(blue);
}

std::string RGBToHexBGR(std::int32_t red, std::int32_t green, std::int32_t blue) {
    return hexPair(blue) + hexPair(green) + hexPair(red);
}

// Each ink is the missing share of its channel as a rounded percentage, and K is the smallest of
// the three, taken off each. For example, (51, 51, 51) gives 80 for each ink, so the result is 0,
// 0, 0, 80.
CMYKColor RGBToCMYK(std::int16_t red, std::int16_t green, std::int16_t blue) {
    const double c = roundHalfEven((255.0 - red) / 255 * 100);
    const double m = roundHalfEven((255.0 - green) / 255 * 100);
    const double y = roundHalfEven((255.0 - blue) / 255 * 100);
    double k = 100;
    if (c < k)
        k = c;
    if (m < k)
        k = m;
    if (y < k)
        k = y;
    if (k > 0)
        return {toInt16(c - k), toInt16(m - k), toInt16(y - k), toInt16(k)};
    return {toInt16(c), toInt16(m), toInt16(y), 0};
}

} // namespace tinqua::mdlColor
