// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// sRGB in the perceptual and device-independent spaces other tools name:
// linear light, CIE XYZ (D65), OKLab / OKLCH, CIE Lab / LCh (D50) and the
// hue-based HSL, HSV and HWB. Doubles throughout; the byte colour is only
// rounded where a caller asks for one.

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

// CIE Lab under D50 as CSS Color 4 has it: L 0..100, a and b about -130..130.
struct Lab {
    double l = 0.0;
    double a = 0.0;
    double b = 0.0;
};

// L 0..100, chroma >= 0, hue in degrees 0..360 (0 for a grey).
struct Lch {
    double l = 0.0;
    double c = 0.0;
    double h = 0.0;
};

// The hue-based forms: hue in degrees 0..360 (0 for a grey), the rest 0..1.
struct Hsl {
    double h = 0.0;
    double s = 0.0;
    double l = 0.0;
};

struct Hsv {
    double h = 0.0;
    double s = 0.0;
    double v = 0.0;
};

// Whiteness and blackness.
struct Hwb {
    double h = 0.0;
    double w = 0.0;
    double b = 0.0;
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

// Bradford chromatic adaptation between the D65 and D50 white points.
Xyz xyzD65ToD50(Xyz xyz);
Xyz xyzD50ToD65(Xyz xyz);

Lab xyzD50ToLab(Xyz xyz);
Xyz labToXyzD50(Lab lab);
// Through linear light, XYZ D65 and the adaptation to D50.
Lab toLab(ColorRef color);
Rgb01 labToLinear(Lab lab);

Lch toLch(Lab lab);
Lab fromLch(Lch lch);

// The hue-based forms of a byte colour; the hue is worked out from the
// whole channels so that a text rounded from it does not depend on the form.
Hsl toHsl(ColorRef color);
Hsv toHsv(ColorRef color);
Hwb toHwb(ColorRef color);
Rgb01 fromHsl(Hsl hsl);
Rgb01 fromHsv(Hsv hsv);
Rgb01 fromHwb(Hwb hwb);

// Channels within 0..1 give the nearest byte colour; a channel outside
// 0..1 by more than `tolerance` gives nothing.
std::optional<ColorRef> toColorRef(Rgb01 srgb, double tolerance = 1e-6);

// Squared Euclidean distance in OKLab: enough to order colours by likeness.
double okLabDistanceSquared(OkLab first, OkLab second);

} // namespace tinqua::ColorSpaces
