// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "UnitChannels.h"

#include "Rounding.h"

#include <algorithm>
#include <cmath>

namespace tinqua {

namespace {
// Clamping first keeps the product in 0..255, so the cast always fits; 0.5 gives 127.5, which
// rounds half to even to 128, and 1.7 clamps to 255.
int toChannel(double unit) {
    return static_cast<int>(roundHalfEven(std::clamp(unit, 0.0, 1.0) * 255.0));
}
} // namespace

std::optional<ColorRef> colorRefFromUnitChannels(double red, double green, double blue) {
    if (!std::isfinite(red) || !std::isfinite(green) || !std::isfinite(blue))
        return std::nullopt;
    return makeColorRef(toChannel(red), toChannel(green), toChannel(blue));
}

} // namespace tinqua
