#pragma once
// What the picker needs from the main window besides its controls.

#include "color/ColorRef.h"

#include <QString>

namespace tinqua::picker {

class PickerHost {
public:
    virtual ~PickerHost() = default;

    // Writes txtColorHexRGB, then rebuilds the caption with the same text.
    virtual void SetHexText(const QString& hex) = 0;
    // Repaints the scheme swatches for the colour.
    virtual void ShowColorScheme(ColorRef color) = 0;
    // Raised around a hex box write of a colour that is already applied, so
    // the box's change handling leaves the other boxes alone.
    virtual bool& HexSetting() = 0;
    // True while the hex box's own change handling runs; the picker then
    // leaves the hex box to it.
    virtual bool& HexChanging() = 0;
};

} // namespace tinqua::picker
