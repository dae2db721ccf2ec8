// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The text colour nearest to a given one that reads on a background: the
// same OKLCH hue and chroma, only the lightness moved, until the WCAG ratio
// is reached.

#include "ColorRef.h"
#include "ColorSpaces.h"

namespace tinqua::PassingColor {

// The byte colour at OKLCH lightness l with the hue of lch and its chroma,
// or, where that chroma leaves sRGB at l, the largest chroma that stays.
ColorRef atLightness(ColorSpaces::OkLch lch, double l);

// Lightness steps the search takes: finer than one byte of grey.
inline constexpr int kLightnessSteps = 2000;

// foreground itself when it reaches minimumRatio on background; otherwise
// atLightness() of the nearest lightness (in 1/kLightnessSteps) that does.
// Black and white reach 4.58:1 on any background, so for ratios up to that
// there always is one; of two equally near, the one with the higher ratio.
ColorRef nearestPassing(ColorRef foreground, ColorRef background, double minimumRatio);

} // namespace tinqua::PassingColor
