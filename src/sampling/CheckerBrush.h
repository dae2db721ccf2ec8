// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The 8 x 8 checkerboard brush the magnifier draws its grid and marker with.

#include "color/ColorRef.h"

#include <QBrush>

namespace tinqua::sampling {

// Pixels (x, y) with x + y even take color1, the others color2, counted from
// the painter's brush origin. A colour with its top bit set names a system
// colour by its low byte and is replaced by that colour.
QBrush MakeCheckerBrush(ColorRef color1, ColorRef color2);

} // namespace tinqua::sampling
