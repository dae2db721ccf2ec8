// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Picker-side conversions: channel split and hue/saturation/brightness.

#include "ColorRef.h"

namespace tinqua::modColorBox {

// R = color mod 256, G = (color div 256) mod 256, B = ((color div 256) div 256) mod 256,
// with truncating division: negative colours give non-positive parts.
Channels16 SplitColor(ColorRef color);

// B, S, rc, gc, bc, h: each formula in double precision, rounded once to a
// 32-bit float (h again after the sector sum, the x 60 and the + 360).
HSBColor RGBToHSB(ColorRef color);

// Each named intermediate (S', B', H', f, p, q, t) is the whole formula
// computed in double precision and then rounded once to a 32-bit float; the
// operations inside one formula are not rounded one by one. The channels are
// the float results rounded half to even.
// Throws OverflowError for values that do not fit 16 bits.
Channels16 HSBToRGB(const HSBColor& hsb);

} // namespace tinqua::modColorBox
