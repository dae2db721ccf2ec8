// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The APCA lightness contrast (Lc) of the W3 draft, constants of its
// 0.0.98G-4g release. A draft method: callers label it as such.

#include "ColorRef.h"

namespace tinqua::Apca {

// The screen luminance APCA works with: a plain 2.4 power per channel, not
// the piecewise sRGB curve.
double screenLuminance(ColorRef color);

// Lc of text on background, about -108..106: positive for dark text on a
// light background, negative for light on dark, 0 where they are too close
// to tell apart.
double lightnessContrast(ColorRef text, ColorRef background);

} // namespace tinqua::Apca
