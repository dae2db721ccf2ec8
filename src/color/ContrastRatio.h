// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Text/background contrast as the WCAG 2.x guidelines define it.

#include "ColorRef.h"

#include <string>

namespace tinqua::ContrastRatio {

// Relative luminance 0..1 of an sRGB colour.
double relativeLuminance(ColorRef color);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double contrastRatio(ColorRef first, ColorRef second);

// The level normal-size text reaches: "AAA" (7:1), "AA" (4.5:1) or "fail".
std::string normalTextLevel(double ratio);

// The ratio in tenths, cut rather than rounded so the figure never claims a
// level the ratio does not reach: 45 for 4.5:1.
long ratioTenths(double ratio);

// "4.5:1": ratioTenths with one decimal; a whole ratio is shown without ".0".
std::string ratioText(double ratio);

// "4.6:1 on white (AA) / 4.5:1 on black (AA)".
std::string contrastSummary(ColorRef color);

} // namespace tinqua::ContrastRatio
