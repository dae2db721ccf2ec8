// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// sRGB in the perceptual and device-independent spaces other tools name:
// linear light, CIE XYZ (D65) and OKLab / OKLCH. Doubles throughout; the
// byte colour is only rounded where a caller asks for one.

#include "ColorRef.h"

#include <optional>

namespace tinqua::ColorSpaces {

// Three channels in 0..1 (may leave that range on the way back from a
// wider space, which is how callers see a colour out of gamut).
struct Rgb01 {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

struct Xyz {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// L 0..1, a and b about -0.4..0.4.
struct OkLab {
    double l = 0.0;
    double a = 0.0;
    double b = 0.0;
};

// L 0..1, chroma >= 0, hue in degrees 0..360 (0 for a grey).
struct OkLch {
    double l = 0.0;
    double c = 0.0;
    double h = 0.0;
};

// The sRGB transfer function and its inverse, one channel 0..1.
double srgbToLinear(double channel);
double linearToSrgb(double channel);

Rgb01 toRgb01(ColorRef color);
Rgb01 toLinear(ColorRef color);
Rgb01 toLinear(Rgb01 srgb);
Rgb01 fromLinear(Rgb01 linear);

Xyz linearToXyzD65(Rgb01 linear);
Rgb01 xyzD65ToLinear(Xyz xyz);

OkLab linearToOkLab(Rgb01 linear);
Rgb01 okLabToLinear(OkLab lab);
OkLab toOkLab(ColorRef color);

OkLch toOkLch(OkLab lab);
OkLab fromOkLch(OkLch lch);

// Channels within 0..1 give the nearest byte colour; a channel outside
// 0..1 by more than `tolerance` gives nothing.
std::optional<ColorRef> toColorRef(Rgb01 srgb, double tolerance = 1e-6);

// Squared Euclidean distance in OKLab: enough to order colours by likeness.
double okLabDistanceSquared(OkLab first, OkLab second);

} // namespace tinqua::ColorSpaces
