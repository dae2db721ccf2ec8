#pragma once
// Picker-side conversions: channel split and hue/saturation/brightness.

#include "ColorRef.h"

namespace tinqua::modColorBox {

// R = color mod 256, G = (color div 256) mod 256, B = ((color div 256) div 256) mod 256,
// with truncating division: negative colours give non-positive parts.
Channels16 SplitColor(ColorRef color);

HSBColor RGBToHSB(ColorRef color);

// Every intermediate value is a 32-bit float; channels are rounded half to even.
// Throws OverflowError for values that do not fit 16 bits.
Channels16 HSBToRGB(const HSBColor& hsb);

} // namespace tinqua::modColorBox
