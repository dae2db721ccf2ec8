// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ColorVision.h"

#include <algorithm>
#include <cmath>

namespace tinqua::ColorVision {
namespace {

using ColorSpaces::Rgb01;

constexpr Matrix kIdentity{{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};

// Machado, Oliveira and Fernandes (2009), the published matrices for
// severities 0.1 to 1.0 (0 is the identity), on linear RGB.
constexpr Matrix kProtan[10] = {
    {{{0.856167, 0.182038, -0.038205},
      {0.029342, 0.955115, 0.015544},
      {-0.002880, -0.001563, 1.004443}}},
    {{{0.734766, 0.334872, -0.069637},
      {0.051840, 0.919198, 0.028963},
      {-0.004928, -0.004209, 1.009137}}},
    {{{0.630323, 0.465641, -0.095964},
      {0.069181, 0.890046, 0.040773},
      {-0.006308, -0.007724, 1.014032}}},
    {{{0.539009, 0.579343, -0.118352},
      {0.082546, 0.866121, 0.051332},
      {-0.007136, -0.011959, 1.019095}}},
    {{{0.458064, 0.679578, -0.137642},
      {0.092785, 0.846313, 0.060902},
      {-0.007494, -0.016807, 1.024301}}},
    {{{0.385450, 0.769005, -0.154455},
      {0.100526, 0.829802, 0.069673},
      {-0.007442, -0.022190, 1.029632}}},
    {{{0.319627, 0.849633, -0.169261},
      {0.106241, 0.815969, 0.077790},
      {-0.007025, -0.028051, 1.035076}}},
    {{{0.259411, 0.923008, -0.182420},
      {0.110296, 0.804340, 0.085364},
      {-0.006276, -0.034346, 1.040622}}},
    {{{0.203876, 0.990338, -0.194214},
      {0.112975, 0.794542, 0.092483},
      {-0.005222, -0.041043, 1.046265}}},
    {{{0.152286, 1.052583, -0.204868},
      {0.114503, 0.786281, 0.099216},
      {-0.003882, -0.048116, 1.051998}}},
};
constexpr Matrix kDeutan[10] = {
    {{{0.866435, 0.177704, -0.044139},
      {0.049567, 0.939063, 0.011370},
      {-0.003453, 0.007233, 0.996220}}},
    {{{0.760729, 0.319078, -0.079807},
      {0.090568, 0.889315, 0.020117},
      {-0.006027, 0.013325, 0.992702}}},
    {{{0.675425, 0.433850, -0.109275},
      {0.125303, 0.847755, 0.026942},
      {-0.007950, 0.018572, 0.989378}}},
    {{{0.605511, 0.528560, -0.134071},
      {0.155318, 0.812366, 0.032316},
      {-0.009376, 0.023176, 0.986200}}},
    {{{0.547494, 0.607765, -0.155259},
      {0.181692, 0.781742, 0.036566},
      {-0.010410, 0.027275, 0.983136}}},
    {{{0.498864, 0.674741, -0.173604},
      {0.205199, 0.754872, 0.039929},
      {-0.011131, 0.030969, 0.980162}}},
    {{{0.457771, 0.731899, -0.189670},
      {0.226409, 0.731012, 0.042579},
      {-0.011595, 0.034333, 0.977261}}},
    {{{0.422823, 0.781057, -0.203881},
      {0.245752, 0.709602, 0.044646},
      {-0.011843, 0.037423, 0.974421}}},
    {{{0.392952, 0.823610, -0.216562},
      {0.263559, 0.690210, 0.046232},
      {-0.011910, 0.040281, 0.971630}}},
    {{{0.367322, 0.860646, -0.227968},
      {0.280085, 0.672501, 0.047413},
      {-0.011820, 0.042940, 0.968881}}},
};
constexpr Matrix kTritan[10] = {
    {{{0.926670, 0.092514, -0.019184},
      {0.021191, 0.964503, 0.014306},
      {0.008437, 0.054813, 0.936750}}},
    {{{0.895720, 0.133330, -0.029050},
      {0.029997, 0.945400, 0.024603},
      {0.013027, 0.104707, 0.882266}}},
    {{{0.905871, 0.127791, -0.033662},
      {0.026856, 0.941251, 0.031893},
      {0.013410, 0.148296, 0.838294}}},
    {{{0.948035, 0.089490, -0.037526},
      {0.014364, 0.946792, 0.038844},
      {0.010853, 0.193991, 0.795156}}},
    {{{1.017277, 0.027029, -0.044306},
      {-0.006113, 0.958479, 0.047634},
      {0.006379, 0.248708, 0.744913}}},
    {{{1.104996, -0.046633, -0.058363},
      {-0.032137, 0.971635, 0.060503},
      {0.001336, 0.317922, 0.680742}}},
    {{{1.193214, -0.109812, -0.083402},
      {-0.058496, 0.979410, 0.079086},
      {-0.002346, 0.403492, 0.598854}}},
    {{{1.257728, -0.139648, -0.118081},
      {-0.078003, 0.975409, 0.102594},
      {-0.003316, 0.501214, 0.502102}}},
    {{{1.278864, -0.125333, -0.153531},
      {-0.084748, 0.957674, 0.127074},
      {-0.000989, 0.601151, 0.399838}}},
    {{{1.255528, -0.076749, -0.178779},
      {-0.078411, 0.930809, 0.147602},
      {0.004733, 0.691367, 0.303900}}},
};

// The luminance weights of linear sRGB (the Y row of its XYZ matrix).
constexpr std::array<double, 3> kLuminance{0.2126729, 0.7151522, 0.0721750};

// Table entry k holds severity (k + 1)/10, so tenths 0 falls back to the identity.
const Matrix& published(const Matrix (&table)[10], int tenths) {
    return tenths == 0 ? kIdentity : table[tenths - 1];
}

Matrix interpolate(const Matrix (&table)[10], double severity) {
    const double scaled = severity * 10.0;
    // The min keeps severity 1.0 (scaled 10) at lower 9 with t = 1, so b is table[9] and not one
    // past the end. Severity 0.35 gives lower 3 and t 0.5, halfway between the 0.3 and 0.4
    // entries.
    const int lower = std::min(9, static_cast<int>(std::floor(scaled)));
    const double t = scaled - lower;
    const Matrix& a = published(table, lower);
    const Matrix& b = published(table, lower + 1);
    Matrix m{};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            m[row][column] = a[row][column] + t * (b[row][column] - a[row][column]);
    return m;
}

} // namespace

Matrix matrix(Deficiency deficiency, double severity) {
    // NaN counts as none at all.
    severity = severity > 0.0 ? std::min(severity, 1.0) : 0.0;
    // Severity 0 returns before the switch, so interpolate only ever gets a value in (0, 1].
    if (severity == 0.0)
        return kIdentity;
    switch (deficiency) {
    case Deficiency::Protanopia:
        return interpolate(kProtan, severity);
    case Deficiency::Deuteranopia:
        return interpolate(kDeutan, severity);
    case Deficiency::Tritanopia:
        return interpolate(kTritan, severity);
    // Blends the identity towards a matrix whose every row is kLuminance, so at severity 1 each
    // channel becomes the luminance and the colour a grey. At 0.5 the first row is (0.5 +
    // 0.5·0.2126729, 0.5·0.7151522, 0.5·0.0721750).
    case Deficiency::Achromatopsia: {
        Matrix m{};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                m[row][column] = kIdentity[row][column] +
                                 severity * (kLuminance[column] - kIdentity[row][column]);
        return m;
    }
    case Deficiency::None:
        break;
    }
    // Deficiency::None, and any value outside the listed cases, leaves colours as they are.
    return kIdentity;
}

// Row i of m gives output channel i, as in ColorSpaces' own matrix product.
Rgb01 applyLinear(const Matrix& m, Rgb01 c) {
    return {m[0][0] * c.r + m[0][1] * c.g + m[0][2] * c.b,
            m[1][0] * c.r + m[1][1] * c.g + m[1][2] * c.b,
            m[2][0] * c.r + m[2][1] * c.g + m[2][2] * c.b};
}

ColorRef simulate(ColorRef color, Deficiency deficiency, double severity) {
    const Matrix m = matrix(deficiency, severity);
    // The exact input comes back, with no decode and re-encode round trip.
    if (m == kIdentity)
        return color;
    Rgb01 out = ColorSpaces::fromLinear(applyLinear(m, ColorSpaces::toLinear(color)));
    // Clamping keeps every channel within 0..1, so toColorRef returns a value and the dereference
    // has one.
    out = {std::clamp(out.r, 0.0, 1.0), std::clamp(out.g, 0.0, 1.0), std::clamp(out.b, 0.0, 1.0)};
    return *ColorSpaces::toColorRef(out);
}

// Both tables spare apply a pow per colour. decode_ maps each byte to linear light, and midpoints_
// holds the linear value of each boundary between neighbouring bytes, 255 in all.
Filter::Filter(Deficiency deficiency, double severity)
    : matrix_(matrix(deficiency, severity)), identity_(matrix_ == kIdentity) {
    for (int byte = 0; byte < 256; ++byte)
        decode_[byte] = ColorSpaces::srgbToLinear(byte / 255.0);
    for (int byte = 0; byte < 255; ++byte)
        midpoints_[byte] = ColorSpaces::srgbToLinear((byte + 0.5) / 255.0);
}

// The count of boundaries below the value is the nearest byte in encoded space. Anything below 0
// gives 0, anything above the last boundary gives 255, and a value exactly on a boundary takes the
// lower byte: srgbToLinear(0.5) ≈ 0.214 is boundary 127 and gives 127, where toColorRef would
// round to 128.
int Filter::encode(double linear) const {
    return static_cast<int>(std::lower_bound(midpoints_.begin(), midpoints_.end(), linear) -
                            midpoints_.begin());
}

ColorRef Filter::apply(ColorRef color) const {
    // A filter built for no deficiency hands colours back untouched.
    if (identity_)
        return color;
    // ColorRef keeps red in the low byte.
    const Rgb01 linear{decode_[color & 0xFF], decode_[(color >> 8) & 0xFF],
                       decode_[(color >> 16) & 0xFF]};
    const Rgb01 seen = applyLinear(matrix_, linear);
    return makeColorRef(encode(seen.r), encode(seen.g), encode(seen.b));
}

unsigned Filter::applyArgb(unsigned argb) const {
    if (identity_)
        return argb;
    // ARGB keeps red in bits 16..23 and blue in the low byte, the reverse of ColorRef.
    const Rgb01 linear{decode_[(argb >> 16) & 0xFF], decode_[(argb >> 8) & 0xFF],
                       decode_[argb & 0xFF]};
    const Rgb01 seen = applyLinear(matrix_, linear);
    // The alpha byte passes through unchanged; only the three colour bytes are filtered.
    return (argb & 0xFF000000u) | (unsigned(encode(seen.r)) << 16) |
           (unsigned(encode(seen.g)) << 8) | unsigned(encode(seen.b));
}

} // namespace tinqua::ColorVision
