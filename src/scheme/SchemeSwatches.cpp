// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "SchemeSwatches.h"

#include "color/cColorScheme.h"

namespace tinqua::scheme {

// Each call creates a new calculator for the given colour. The list order decides what each swatch
// shows: swatch 1 is DarkenColor(125) and swatch 3 is DarkenColor(175).
std::array<ColorRef, kRowSwatchCount> rowSchemeColors(ColorRef color) {
    cColorScheme scheme;
    scheme.setSelectedColor(color);
    return {color,
            scheme.DarkenColor(125),
            scheme.LightenColor(125),
            scheme.DarkenColor(175),
            scheme.DarkenInvertedColor(125),
            scheme.LightenInvertedColor(175),
            scheme.LightenInvertedColor(125),
            scheme.InvertedColor()};
}

// This is the row's list with GreyScale inserted at index 4, so the row's later entries move up by
// one here; the row's inverse at index 7 is at index 8.
std::array<ColorRef, kWindowSwatchCount> windowSchemeColors(ColorRef color) {
    cColorScheme scheme;
    scheme.setSelectedColor(color);
    return {color,
            scheme.DarkenColor(125),
            scheme.LightenColor(125),
            scheme.DarkenColor(175),
            scheme.GreyScale(),
            scheme.DarkenInvertedColor(125),
            scheme.LightenInvertedColor(175),
            scheme.LightenInvertedColor(125),
            scheme.InvertedColor()};
}

} // namespace tinqua::scheme
