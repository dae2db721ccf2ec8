// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// One colour of a palette file: its name (UTF-8) and its colour.

#include "color/ColorRef.h"

#include <string>
#include <vector>

namespace tinqua::history {

struct PaletteColor {
    std::string name;
    ColorRef color = 0;
    friend bool operator==(const PaletteColor&, const PaletteColor&) = default;
};

using Palette = std::vector<PaletteColor>;

} // namespace tinqua::history
