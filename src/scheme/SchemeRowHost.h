// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// What the scheme row needs from the main window.

#include "color/ColorRef.h"

namespace tinqua::scheme {

class SchemeRowHost {
public:
    // The main window's two outer heights: without and with the scheme row
    // (the design's outer heights, title bar and borders included).
    static constexpr int kShortHeightTwips = 4925;
    static constexpr int kTallHeightTwips = 5865;

    virtual ~SchemeRowHost() = default;
    // Makes a colour the selected colour (full update, scheme row included).
    virtual void SetColor(ColorRef color) = 0;
    // Opens a floating scheme window for the colour.
    virtual void LaunchColorScheme(ColorRef color) = 0;
    // The main window's outer height, title bar and borders included.
    virtual void setOuterHeightTwips(int twips) = 0;
    virtual int outerHeightTwips() const = 0;
};

} // namespace tinqua::scheme
