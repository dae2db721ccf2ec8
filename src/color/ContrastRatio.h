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

// The ratio in hundredths, cut like ratioTenths: 454 for 4.54:1, as the
// guidelines' own checkers show it.
long ratioHundredths(double ratio);

// What the guidelines ask for, by kind of content and level.
enum class Criterion { NormalTextAA, NormalTextAAA, LargeTextAA, LargeTextAAA, Components };
inline constexpr Criterion kCriteria[] = {Criterion::NormalTextAA, Criterion::NormalTextAAA,
                                          Criterion::LargeTextAA, Criterion::LargeTextAAA,
                                          Criterion::Components};
double requiredRatio(Criterion criterion);
// Compares the exact ratio: 4.499 does not pass 4.5, though it shows as 4.49.
bool passes(double ratio, Criterion criterion);

// "4.6:1 on white (AA) / 4.5:1 on black (AA)".
std::string contrastSummary(ColorRef color);

} // namespace tinqua::ContrastRatio
