// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The colour-vision simulations as the user picks them: their names in the
// user's language, in one order for every window that offers them.

#include "color/ColorVision.h"

#include <QString>
#include <array>

namespace tinqua::widgets {

inline constexpr std::array<ColorVision::Deficiency, 5> kVisionChoices{
    ColorVision::Deficiency::None, ColorVision::Deficiency::Protanopia,
    ColorVision::Deficiency::Deuteranopia, ColorVision::Deficiency::Tritanopia,
    ColorVision::Deficiency::Achromatopsia};

// "Normal vision", "Protanopia (no red)", ...
QString visionName(ColorVision::Deficiency deficiency);

// The choice after deficiency in kVisionChoices, back to None after the last.
ColorVision::Deficiency nextVision(ColorVision::Deficiency deficiency);

} // namespace tinqua::widgets
