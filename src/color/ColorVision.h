// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// How a colour looks to people with a colour-vision deficiency: the
// Machado-Oliveira-Fernandes (2009) matrices for the three dichromacies and
// their milder forms, and luminance alone for achromatopsia. Applied in
// linear light.

#include "ColorRef.h"
#include "ColorSpaces.h"

#include <array>

namespace tinqua::ColorVision {

enum class Deficiency { None, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };

using Matrix = std::array<std::array<double, 3>, 3>;

// The matrix for a deficiency at a severity (clamped to 0..1): the
// published ones at every tenth, linear between them. Severity 0 and None
// give the identity; achromatopsia gives every row the luminance weights.
Matrix matrix(Deficiency deficiency, double severity);

ColorSpaces::Rgb01 applyLinear(const Matrix& m, ColorSpaces::Rgb01 linear);

// The colour as seen with the deficiency, rounded back to bytes (clipped
// to sRGB).
ColorRef simulate(ColorRef color, Deficiency deficiency, double severity);

// The same for many pixels at once: the matrix and both transfer curves
// are worked out once, so an image costs look-ups and a binary search a channel.
class Filter {
public:
    Filter(Deficiency deficiency, double severity);
    bool isIdentity() const { return identity_; }
    ColorRef apply(ColorRef color) const;
    // The same for a 0xAARRGGBB pixel (QImage's RGB32 layout); alpha is kept.
    unsigned applyArgb(unsigned argb) const;

private:
    int encode(double linear) const;

    Matrix matrix_{};
    bool identity_ = true;
    std::array<double, 256> decode_{};
    // The linear values halfway between neighbouring bytes: a byte is the
    // count of those below a value, the same as rounding in sRGB.
    std::array<double, 255> midpoints_{};
};

} // namespace tinqua::ColorVision
