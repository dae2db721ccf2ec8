// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "PassingColor.h"

#include "ContrastRatio.h"

#include <optional>

namespace tinqua::PassingColor {
namespace {

using namespace ColorSpaces;

std::optional<ColorRef> inGamut(OkLch lch) {
    return toColorRef(fromLinear(okLabToLinear(fromOkLch(lch))));
}

} // namespace

ColorRef atLightness(OkLch lch, double l) {
    lch.l = l;
    if (const std::optional<ColorRef> color = inGamut(lch))
        return *color;
    // The chroma that still fits, by halving: the gamut's edge along one
    // hue and lightness is a single crossing.
    double inside = 0.0;
    double outside = lch.c;
    for (int i = 0; i < 30; ++i) {
        const double middle = (inside + outside) / 2.0;
        if (inGamut({l, middle, lch.h}))
            inside = middle;
        else
            outside = middle;
    }
    const std::optional<ColorRef> color = inGamut({l, inside, lch.h});
    // Chroma 0 is a grey, always inside for l in 0..1.
    return color ? *color : *inGamut({l, 0.0, lch.h});
}

ColorRef nearestPassing(ColorRef foreground, ColorRef background, double minimumRatio) {
    if (ContrastRatio::contrastRatio(foreground, background) >= minimumRatio)
        return foreground;
    const OkLch lch = toOkLch(toOkLab(foreground));
    const int start = static_cast<int>(lch.l * kLightnessSteps + 0.5);
    for (int distance = 1; distance <= kLightnessSteps; ++distance) {
        std::optional<ColorRef> found;
        double foundRatio = 0.0;
        for (const int step : {start - distance, start + distance}) {
            if (step < 0 || step > kLightnessSteps)
                continue;
            const ColorRef candidate = atLightness(lch, double(step) / kLightnessSteps);
            const double ratio = ContrastRatio::contrastRatio(candidate, background);
            if (ratio >= minimumRatio && ratio > foundRatio) {
                found = candidate;
                foundRatio = ratio;
            }
        }
        if (found)
            return *found;
    }
    // Only for a ratio no colour reaches: the better of black and white.
    const ColorRef black = makeColorRef(0, 0, 0);
    const ColorRef white = makeColorRef(255, 255, 255);
    return ContrastRatio::contrastRatio(black, background) >=
                   ContrastRatio::contrastRatio(white, background)
               ? black
               : white;
}

} // namespace tinqua::PassingColor
