// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ContrastRatio.h"

#include <algorithm>
#include <cmath>

namespace tinqua::ContrastRatio {
namespace {

// Converts a 0..255 sRGB byte to linear light with the sRGB transfer curve. Bytes 0 to 10 fall on
// the straight segment. For example, 128 gives 0.502, which goes through the power curve to about
// 0.216.
double linearChannel(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

constexpr ColorRef kWhite = makeColorRef(255, 255, 255);
constexpr ColorRef kBlack = makeColorRef(0, 0, 0);

} // namespace

// Red is taken from the low byte, green from the next byte and blue from the third. The weights
// sum to 1, so white gives 1 and black gives 0.
double relativeLuminance(ColorRef color) {
    return 0.2126 * linearChannel(color & 0xFF) + 0.7152 * linearChannel((color >> 8) & 0xFF) +
           0.0722 * linearChannel((color >> 16) & 0xFF);
}

double contrastRatio(ColorRef first, ColorRef second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // The max/min make the argument order irrelevant. White against black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::string normalTextLevel(double ratio) {
    if (ratio >= 7.0)
        return "AAA";
    if (ratio >= 4.5)
        return "AA";
    return "fail";
}

long ratioTenths(double ratio) {
    // The small epsilon keeps 21.0 computed as 20.999999... from showing 20.9.
    return static_cast<long>(std::floor(ratio * 10.0 + 1e-9));
}

long ratioHundredths(double ratio) {
    return static_cast<long>(std::floor(ratio * 100.0 + 1e-9));
}

// LargeTextAA and Components fall out of the switch to the 3.0 below, as would any value outside
// the listed enumerators.
double requiredRatio(Criterion criterion) {
    switch (criterion) {
    case Criterion::NormalTextAA:
    case Criterion::LargeTextAAA:
        return 4.5;
    case Criterion::NormalTextAAA:
        return 7.0;
    case Criterion::LargeTextAA:
    case Criterion::Components:
        break;
    }
    return 3.0;
}

bool passes(double ratio, Criterion criterion) {
    return ratio >= requiredRatio(criterion);
}

std::string ratioText(double ratio) {
    // Whole part and tenth digit come from the cut figure. 4.56 gives tenths 45, which becomes "4"
    // + ".5" + ":1". A ratio of 21 gives 210, which becomes "21:1".
    const long tenths = ratioTenths(ratio);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0)
        text += '.' + std::to_string(tenths % 10);
    return text + ":1";
}

std::string contrastSummary(ColorRef color) {
    const double onWhite = contrastRatio(color, kWhite);
    const double onBlack = contrastRatio(color, kBlack);
    return ratioText(onWhite) + " on white (" + normalTextLevel(onWhite) + ") / " +
           ratioText(onBlack) + " on black (" + normalTextLevel(onBlack) + ")";
}

} // namespace tinqua::ContrastRatio
