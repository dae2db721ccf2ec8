// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// What the drag tools need from the main window.

#include "color/ColorRef.h"

class QString;

namespace tinqua::sampling {

class DragToolHost {
public:
    virtual ~DragToolHost() = default;

    // The tools have written the RGB boxes themselves: shows their hex text
    // in the hex box (without applying it again) and the caption, then the
    // scheme swatches for schemeColor.
    virtual void ShowAppliedColor(const QString& hex, ColorRef schemeColor) = 0;
    // Rebuilds the caption (with the colour's name) from a hex text.
    virtual void UpdateCaption(const QString& hex) = 0;
    // Appends a history entry (cap 30) and selects it.
    virtual void AddToHistory(ColorRef color, const QString& text) = 0;
    // Puts the hex box's text on the clipboard.
    virtual void CopyHexToClipboard() = 0;
    // Whether CTRL was held at the main window's last key press.
    virtual bool CtrlDown() const = 0;
    // Keeps the chosen tool for the next start; it already shows, so a store
    // that cannot be written loses only that.
    virtual void StorePickerType(int tool) = 0;
    // The full update of every field (HSB boxes, picker, hex box, scheme)
    // from the RGB boxes, as an edit of those boxes runs it.
    virtual void UpdateFromRgbBoxes() = 0;
};

} // namespace tinqua::sampling
