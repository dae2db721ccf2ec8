// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The program's rounding words, shared by every subsystem so that all
// displays come out the same to the last unit.

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace tinqua {

// Raised when a value does not fit the integer type it is converted to.
class OverflowError : public std::overflow_error {
public:
    OverflowError() : std::overflow_error("Overflow") {}
};

// round: half to even, under the default rounding mode.
inline double roundHalfEven(double value) {
    return std::nearbyint(value);
}

// to float: the nearest 32-bit float.
inline float toFloat(double value) {
    return static_cast<float>(value);
}

// round to a plain int, half to even, for values known to fit (pixel positions, channels).
inline int roundToInt(double value) {
    return static_cast<int>(roundHalfEven(value));
}

// floor: the largest integer not above the value.
inline double floorValue(double value) {
    return std::floor(value);
}

// 16-bit conversion: round half to even, OverflowError outside -32768..32767.
std::int16_t toInt16(double value);

// 32-bit conversion: round half to even, OverflowError outside the int32 range.
std::int32_t toInt32(double value);

// Byte conversion: round half to even, OverflowError outside 0..255.
std::uint8_t toByte(double value);

} // namespace tinqua
