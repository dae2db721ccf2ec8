// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Which scheme colour each swatch shows: the eight of the main window's row
// and the nine of a floating scheme window. Each call uses a fresh
// calculator; the amounts are fixed, so nothing here can fail.

#include "color/ColorRef.h"

#include <array>

namespace tinqua::scheme {

inline constexpr int kRowSwatchCount = 8;
inline constexpr int kWindowSwatchCount = 9;

// Index 0 is the colour itself, index 7 its inverse.
std::array<ColorRef, kRowSwatchCount> rowSchemeColors(ColorRef color);
// Index 0 is the colour itself, 4 its grey, 8 its inverse.
std::array<ColorRef, kWindowSwatchCount> windowSchemeColors(ColorRef color);

} // namespace tinqua::scheme
