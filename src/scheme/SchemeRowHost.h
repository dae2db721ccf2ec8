#pragma once
// What the scheme row needs from the main window.

#include "color/ColorRef.h"

namespace tinqua::scheme {

class SchemeRowHost {
public:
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
