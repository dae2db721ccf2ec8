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
    // The main window's flags.
    virtual bool& RgbEdited() = 0;
    virtual bool& HexSetting() = 0;
    virtual bool& CtrlDown() = 0;
    // Runs txtRed's change handling: with RgbEdited raised, the full update
    // of every field from the RGB boxes.
    virtual void RunRedChange() = 0;
};

} // namespace tinqua::sampling
