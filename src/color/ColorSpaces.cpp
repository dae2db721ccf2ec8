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
    double m[3][3];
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

// Below this chroma a colour is a grey and its hue means nothing.
constexpr double kGreyChroma = 1e-7;

} // namespace

double srgbToLinear(double channel) {
    const double magnitude = std::abs(channel);
    const double linear =
        magnitude <= 0.04045 ? magnitude / 12.92 : std::pow((magnitude + 0.055) / 1.055, 2.4);
    return std::copysign(linear, channel);
}

double linearToSrgb(double channel) {
    const double magnitude = std::abs(channel);
    const double encoded =
        magnitude <= 0.0031308 ? magnitude * 12.92 : 1.055 * std::pow(magnitude, 1.0 / 2.4) - 0.055;
    return std::copysign(encoded, channel);
}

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

std::optional<ColorRef> toColorRef(Rgb01 srgb, double tolerance) {
    int bytes[3];
    const double channels[3] = {srgb.r, srgb.g, srgb.b};
    for (int i = 0; i < 3; ++i) {
        if (!(channels[i] >= -tolerance && channels[i] <= 1.0 + tolerance))
            return std::nullopt; // also refuses NaN
        bytes[i] = static_cast<int>(std::lround(std::clamp(channels[i], 0.0, 1.0) * 255.0));
    }
    return makeColorRef(bytes[0], bytes[1], bytes[2]);
}

double okLabDistanceSquared(OkLab first, OkLab second) {
    const double dl = first.l - second.l;
    const double da = first.a - second.a;
    const double db = first.b - second.b;
    return dl * dl + da * da + db * db;
}

} // namespace tinqua::ColorSpaces
