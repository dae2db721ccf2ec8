// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// What the picker needs from the main window besides its controls.

#include "color/ColorRef.h"

#include <QString>

namespace tinqua::picker {

class PickerHost {
public:
    virtual ~PickerHost() = default;

    // The picker has written the RGB boxes itself: shows their hex text in
    // the hex box (without applying it again) and the caption, then the
    // scheme swatches for schemeColor.
    virtual void ShowAppliedColor(const QString& hex, ColorRef schemeColor) = 0;
    // True while the hex box's own change handling runs; the picker then
    // leaves the hex box and the scheme to it.
    virtual bool HexBoxChanging() const = 0;
    // Keep a choice for the next start; it has already taken effect, so a
    // store that cannot be written loses only that.
    virtual void StoreWebSafeColors(bool on) = 0;
    virtual void StoreActiveSync(bool on) = 0;
};

} // namespace tinqua::picker
