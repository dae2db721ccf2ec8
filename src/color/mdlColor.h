// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Display-side conversions: channel records, hexadecimal texts, CMYK.

#include "ColorRef.h"

#include <string>

namespace tinqua::mdlColor {

// Bitwise split: -1 gives (255, 255, 255).
RGBColor LongToRGB(ColorRef color);

// Six upper-case hexadecimal digits in the order R G B; a value outside
// 0..255 keeps its two lowest digits (32-bit two's complement when negative).
std::string RGBToHex(std::int32_t red, std::int32_t green, std::int32_t blue);

// The same pairs in the order B G R.
std::string RGBToHexBGR(std::int32_t red, std::int32_t green, std::int32_t blue);

CMYKColor RGBToCMYK(std::int16_t red, std::int16_t green, std::int16_t blue);

} // namespace tinqua::mdlColor
