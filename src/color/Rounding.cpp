// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "Rounding.h"

#include <limits>

namespace tinqua {

namespace {
// The range is checked on the rounded value, so 255.4 still fits a byte. NaN fails both
// comparisons and throws through the negated test.
template <typename Int> Int roundedInto(double value) {
    const double rounded = roundHalfEven(value);
    if (!(rounded >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<Int>::max())))
        throw OverflowError(); // also NaN
    return static_cast<Int>(rounded);
}
} // namespace

std::int16_t toInt16(double value) {
    return roundedInto<std::int16_t>(value);
}
std::int32_t toInt32(double value) {
    return roundedInto<std::int32_t>(value);
}
std::uint8_t toByte(double value) {
    return roundedInto<std::uint8_t>(value);
}

} // namespace tinqua
