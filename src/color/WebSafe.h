// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The 216 web-safe colours: channels in steps of 51 (hexadecimal 33).

#include <array>

namespace tinqua {

inline constexpr std::array<int, 6> kWebSafeSteps{0, 51, 102, 153, 204, 255};

// The nearest web-safe step, 51 * round(value / 51), ties to the even multiple.
double snapToWebSafe(double value);

bool isWebSafe(int channel);

} // namespace tinqua
