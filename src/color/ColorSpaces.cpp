// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ColorSpaces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tinqua::ColorSpaces {
namespace {

// Rows of a 3x3 matrix applied to a column of three channels.
struct Matrix {
    // Row-major coefficients: m[i] is the row that yields the i-th output channel.
    double m[3][3];
    // Dots each row with the column (a, b, c). The result is always an Rgb01, whatever space it
    // holds, so callers copy its r, g and b into x, y, z or l, a, b themselves.
    Rgb01 apply(double a, double b, double c) const {
        return {m[0][0] * a + m[0][1] * b + m[0][2] * c, m[1][0] * a + m[1][1] * b + m[1][2] * c,
                m[2][0] * a + m[2][1] * b + m[2][2] * c};
    }
};

// Linear sRGB to XYZ (D65) and back, as CSS Color 4 gives them.
constexpr Matrix kLinearToXyz{{{0.41239079926595934, 0.357584339383878, 0.1804807884018343},
                               {0.21263900587151027, 0.715168678767756, 0.07219231536073371},
                               {0.01933081871559182, 0.11919477979462598, 0.9505321522496607}}};
constexpr Matrix kXyzToLinear{{{3.2409699419045226, -1.537383177570094, -0.4986107602930034},
                               {-0.9692436362808796, 1.8759675015077202, 0.04155505740717559},
                               {0.05563007969699366, -0.20397695888897652, 1.0569715142428786}}};

// OKLab's published matrices from linear sRGB (through LMS) and back.
constexpr Matrix kLinearToLms{{{0.4122214708, 0.5363325363, 0.0514459929},
                               {0.2119034982, 0.6806995451, 0.1073969566},
                               {0.0883024619, 0.2817188376, 0.6299787005}}};
constexpr Matrix kLmsToLab{{{0.2104542553, 0.7936177850, -0.0040720468},
                            {1.9779984951, -2.4285922050, 0.4505937099},
                            {0.0259040371, 0.7827717662, -0.8086757660}}};
constexpr Matrix kLabToLms{{{1.0, 0.3963377774, 0.2158037573},
                            {1.0, -0.1055613458, -0.0638541728},
                            {1.0, -0.0894841775, -1.2914855480}}};
constexpr Matrix kLmsToLinear{{{4.0767416621, -3.3077115913, 0.2309699292},
                               {-1.2684380046, 2.6097574011, -0.3413193965},
                               {-0.0041960863, -0.7034186147, 1.7076147010}}};

// Bradford adaptation of XYZ between D65 and D50, as CSS Color 4 gives it.
constexpr Matrix kD65ToD50{{{1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
                            {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
                            {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371}}};
constexpr Matrix kD50ToD65{{{0.955473421488075, -0.02309845494876471, 0.06325924320057072},
                            {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
                            {0.012314014864481998, -0.020507649298898964, 1.330365926242124}}};

// The D50 white from its chromaticity (0.3457, 0.3585), and CIE's exact Lab constants.
constexpr double kD50White[3] = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};
// kKappa * kEpsilon is 216/27 = 8, the Lab lightness where the cube-root curve meets its straight
// segment; labToXyzD50 tests against that product.
constexpr double kEpsilon = 216.0 / 24389.0;
constexpr double kKappa = 24389.0 / 27.0;

// Below this chroma a colour is a grey and its hue means nothing.
constexpr double kGreyChroma = 1e-7;

} // namespace

// Negative inputs are mirrored through the magnitude and copysign, so out-of-gamut channels from a
// wider space keep their sign. Below 0.04045 the curve is linear; e.g. 0.5 gives ((0.5 + 0.055) /
// 1.055)^2.4 ≈ 0.214.
double srgbToLinear(double channel) {
    const double magnitude = std::abs(channel);
    const double linear =
        magnitude <= 0.04045 ? magnitude / 12.92 : std::pow((magnitude + 0.055) / 1.055, 2.4);
    return std::copysign(linear, channel);
}

// The inverse of srgbToLinear: 0.0031308 is 0.04045 / 12.92, so the two pieces switch exactly
// where the forward curve does, and about 0.214 returns to 0.5.
double linearToSrgb(double channel) {
    const double magnitude = std::abs(channel);
    const double encoded =
        magnitude <= 0.0031308 ? magnitude * 12.92 : 1.055 * std::pow(magnitude, 1.0 / 2.4) - 0.055;
    return std::copysign(encoded, channel);
}

// Red is the low byte of the ColorRef and blue the third; the top byte is ignored.
Rgb01 toRgb01(ColorRef color) {
    return {(color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, ((color >> 16) & 0xFF) / 255.0};
}

Rgb01 toLinear(Rgb01 srgb) {
    return {srgbToLinear(srgb.r), srgbToLinear(srgb.g), srgbToLinear(srgb.b)};
}

Rgb01 toLinear(ColorRef color) {
    return toLinear(toRgb01(color));
}

Rgb01 fromLinear(Rgb01 linear) {
    return {linearToSrgb(linear.r), linearToSrgb(linear.g), linearToSrgb(linear.b)};
}

Xyz linearToXyzD65(Rgb01 linear) {
    const Rgb01 xyz = kLinearToXyz.apply(linear.r, linear.g, linear.b);
    return {xyz.r, xyz.g, xyz.b};
}

Rgb01 xyzD65ToLinear(Xyz xyz) {
    return kXyzToLinear.apply(xyz.x, xyz.y, xyz.z);
}

OkLab linearToOkLab(Rgb01 linear) {
    const Rgb01 lms = kLinearToLms.apply(linear.r, linear.g, linear.b);
    // The cube root sits between the two matrices; okLabToLinear undoes it by cubing after
    // kLabToLms.
    const Rgb01 lab = kLmsToLab.apply(std::cbrt(lms.r), std::cbrt(lms.g), std::cbrt(lms.b));
    return {lab.r, lab.g, lab.b};
}

Rgb01 okLabToLinear(OkLab lab) {
    const Rgb01 lms = kLabToLms.apply(lab.l, lab.a, lab.b);
    return kLmsToLinear.apply(lms.r * lms.r * lms.r, lms.g * lms.g * lms.g, lms.b * lms.b * lms.b);
}

OkLab toOkLab(ColorRef color) {
    return linearToOkLab(toLinear(color));
}

// atan2 gives -180..180 degrees, folded into 0..360; e.g. a = 0, b = -0.1 gives -90 and so 270.
// Below kGreyChroma the hue is set to 0 rather than left to rounding noise.
OkLch toOkLch(OkLab lab) {
    const double chroma = std::hypot(lab.a, lab.b);
    if (chroma < kGreyChroma)
        return {lab.l, 0.0, 0.0};
    double hue = std::atan2(lab.b, lab.a) * 180.0 / std::numbers::pi;
    if (hue < 0.0)
        hue += 360.0;
    return {lab.l, chroma, hue};
}

OkLab fromOkLch(OkLch lch) {
    const double radians = lch.h * std::numbers::pi / 180.0;
    return {lch.l, lch.c * std::cos(radians), lch.c * std::sin(radians)};
}

Xyz xyzD65ToD50(Xyz xyz) {
    const Rgb01 d50 = kD65ToD50.apply(xyz.x, xyz.y, xyz.z);
    return {d50.r, d50.g, d50.b};
}

Xyz xyzD50ToD65(Xyz xyz) {
    const Rgb01 d65 = kD50ToD65.apply(xyz.x, xyz.y, xyz.z);
    return {d65.r, d65.g, d65.b};
}

// f is the cube root above kEpsilon and a straight line below it. The white point maps to L 100, a
// 0, b 0, and black to f = 16/116 and so L 0.
Lab xyzD50ToLab(Xyz xyz) {
    const auto f = [](double t) {
        return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0;
    };
    const double fx = f(xyz.x / kD50White[0]);
    const double fy = f(xyz.y / kD50White[1]);
    const double fz = f(xyz.z / kD50White[2]);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

Xyz labToXyzD50(Lab lab) {
    const double fy = (lab.l + 16.0) / 116.0;
    const double fx = lab.a / 500.0 + fy;
    const double fz = fy - lab.b / 200.0;
    const auto cube = [](double t) {
        const double t3 = t * t * t;
        return t3 > kEpsilon ? t3 : (116.0 * t - 16.0) / kKappa;
    };
    // L above 8 is exactly where fy cubed exceeds kEpsilon, so the lightness alone picks the
    // branch for y.
    const double y = lab.l > kKappa * kEpsilon ? fy * fy * fy : lab.l / kKappa;
    return {cube(fx) * kD50White[0], y * kD50White[1], cube(fz) * kD50White[2]};
}

// Lab is under D50 while the sRGB matrices are D65, so the adaptation between XYZ and Lab cannot
// be skipped; labToLinear runs the same chain backwards.
Lab toLab(ColorRef color) {
    return xyzD50ToLab(xyzD65ToD50(linearToXyzD65(toLinear(color))));
}

Rgb01 labToLinear(Lab lab) {
    return xyzD65ToLinear(xyzD50ToD65(labToXyzD50(lab)));
}

Lch toLch(Lab lab) {
    // Reuses the OKLCH polar conversion, so the same 1e-7 grey cutoff applies even though Lab's a
    // and b span a far larger range.
    const OkLch polar = toOkLch({lab.l, lab.a, lab.b});
    return {polar.l, polar.c, polar.h};
}

Lab fromLch(Lch lch) {
    const OkLab lab = fromOkLch({lch.l, lch.c, lch.h});
    return {lab.l, lab.a, lab.b};
}

namespace {

struct Extremes {
    int max;
    int min;
    double hue; // degrees 0..360, 0 for a grey
};

Extremes extremesOf(ColorRef color) {
    const int red = color & 0xFF;
    const int green = (color >> 8) & 0xFF;
    const int blue = (color >> 16) & 0xFF;
    // Plain comparisons: the exhaustive round-trip test runs this 50 million times.
    const int max = red > green ? (red > blue ? red : blue) : (green > blue ? green : blue);
    const int min = red < green ? (red < blue ? red : blue) : (green < blue ? green : blue);
    double hue = 0.0;
    // Equal max and min is a grey, whose hue stays 0.
    if (max != min) {
        const double span = max - min;
        // For (255, 128, 0): max is red, span 255, (128 - 0)/255 + 6 = 6.502, fmod 6 gives 0.502,
        // hue ≈ 30.1. When red and green tie for the maximum the red branch runs, and both
        // branches give 60 there.
        if (max == red)
            hue = 60.0 * std::fmod((green - blue) / span + 6.0, 6.0);
        else if (max == green)
            hue = 60.0 * ((blue - red) / span + 2.0);
        else
            hue = 60.0 * ((red - green) / span + 4.0);
    }
    return {max, min, hue};
}

// How far each channel of the fully saturated colour of a hue stays below 1.
Rgb01 hueShortfall(double hue) {
    // k = (n + hue/60) mod 6 and the shortfall is min(k, 4 - k) clamped to 0..1; n = 5, 3, 1
    // select red, green, blue. For hue 60: red k = 0 gives 0, green k = 4 gives 0, blue k = 2
    // gives 1, i.e. yellow.
    const auto channel = [sextant = hue / 60.0](double n) {
        double k = n + sextant;
        if (k >= 6.0 || k < 0.0)
            k = std::fmod(k, 6.0) + (k < 0.0 ? 6.0 : 0.0);
        const double rising = 4.0 - k;
        const double least = k < rising ? k : rising;
        return least < 0.0 ? 0.0 : (least > 1.0 ? 1.0 : least);
    };
    return {channel(5.0), channel(3.0), channel(1.0)};
}

} // namespace

Hsl toHsl(ColorRef color) {
    const Extremes e = extremesOf(color);
    // Lightness is the mean of max and min over 255; (255, 128, 0) gives 255/510 = 0.5 and
    // saturation 1 / (1 - 0) = 1. The max != min guard keeps greys, including black and white
    // where the divisor would be 0, at saturation 0.
    const double lightness = (e.max + e.min) / 510.0;
    double saturation = 0.0;
    if (e.max != e.min)
        saturation = (e.max - e.min) / 255.0 / (1.0 - std::fabs(2.0 * lightness - 1.0));
    return {e.hue, saturation, lightness};
}

Hsv toHsv(ColorRef color) {
    const Extremes e = extremesOf(color);
    // Black has max 0, so its saturation is set to 0 instead of dividing by zero.
    const double saturation = e.max == 0 ? 0.0 : static_cast<double>(e.max - e.min) / e.max;
    return {e.hue, saturation, e.max / 255.0};
}

Hwb toHwb(ColorRef color) {
    const Extremes e = extremesOf(color);
    // Whiteness is the smallest channel and blackness the headroom above the largest; (255, 128,
    // 0) gives w 0 and b 0.
    return {e.hue, e.min / 255.0, (255 - e.max) / 255.0};
}

Rgb01 fromHsl(Hsl hsl) {
    // top is the largest channel, l + chroma/2, and each channel drops from it by chroma times its
    // hue shortfall. hsl(0, 1, 0.5): chroma 1, top 1, so red 1, green and blue 0.
    const double chroma = (1.0 - std::fabs(2.0 * hsl.l - 1.0)) * hsl.s;
    const double top = hsl.l + chroma / 2.0;
    const Rgb01 below = hueShortfall(hsl.h);
    return {top - chroma * below.r, top - chroma * below.g, top - chroma * below.b};
}

Rgb01 fromHsv(Hsv hsv) {
    // As in fromHsl, but the value is the top channel and chroma is v times s.
    const double chroma = hsv.v * hsv.s;
    const Rgb01 below = hueShortfall(hsv.h);
    return {hsv.v - chroma * below.r, hsv.v - chroma * below.g, hsv.v - chroma * below.b};
}

Rgb01 fromHwb(Hwb hwb) {
    // Whiteness and blackness that add up to more than 1 make a grey.
    if (hwb.w + hwb.b >= 1.0) {
        // Normalising keeps the grey within 0..1; w 0.6 and b 0.6 give 0.5.
        const double grey = hwb.w / (hwb.w + hwb.b);
        return {grey, grey, grey};
    }
    // Here w + b < 1, so value = 1 - b exceeds w and the HSV saturation 1 - w/value stays within
    // 0..1 for inputs in range.
    const double value = 1.0 - hwb.b;
    return fromHsv({hwb.h, 1.0 - hwb.w / value, value});
}

std::optional<ColorRef> toColorRef(Rgb01 srgb, double tolerance) {
    int bytes[3];
    const double channels[3] = {srgb.r, srgb.g, srgb.b};
    for (int i = 0; i < 3; ++i) {
        if (!(channels[i] >= -tolerance && channels[i] <= 1.0 + tolerance))
            return std::nullopt; // also refuses NaN
        // A channel slightly outside 0..1 but within tolerance is clamped first. lround rounds
        // halves away from zero: 0.5 gives 127.5 and so 128.
        bytes[i] = static_cast<int>(std::lround(std::clamp(channels[i], 0.0, 1.0) * 255.0));
    }
    return makeColorRef(bytes[0], bytes[1], bytes[2]);
}

// The square root is left out because it does not change which of two distances is smaller.
double okLabDistanceSquared(OkLab first, OkLab second) {
    const double dl = first.l - second.l;
    const double da = first.a - second.a;
    const double db = first.b - second.b;
    return dl * dl + da * da + db * db;
}

} // namespace tinqua::ColorSpaces
