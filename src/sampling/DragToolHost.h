#pragma once
// What the drag tools need from the main window.

#include "color/ColorRef.h"

class QString;

namespace tinqua::sampling {

class DragToolHost {
public:
    virtual ~DragToolHost() = default;

    // Writes txtColorHexRGB, then UpdateCaption(hex).
    virtual void SetHexText(const QString& hex) = 0;
    // Repaints the scheme swatches for color.
    virtual void ShowColorScheme(ColorRef color) = 0;
    // Rebuilds the caption (with the colour's name) from a hex text.
    virtual void UpdateCaption(const QString& hex) = 0;
    // Appends a history entry (cap 30) and selects it.
    virtual void AddToHistory(ColorRef color, const QString& text) = 0;
    // Puts the hex box's text on the clipboard.
    virtual void CopyHexToClipboard() = 0;
    // Raised while the tools write the hex box with a colour that is already
    // applied, so the box's change handling leaves the other boxes alone.
    virtual bool& HexSetting() = 0;
    // Whether CTRL was held at the main window's last key press.
    virtual bool& CtrlDown() = 0;
    // The full update of every field (HSB boxes, picker, hex box, scheme)
    // from the RGB boxes, as an edit of those boxes runs it.
    virtual void UpdateFromRgbBoxes() = 0;
};

} // namespace tinqua::sampling
