// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// What the history list needs from the main window.

#include "color/ColorRef.h"

#include <QString>

namespace tinqua::history {

// The texts of the red, green and blue boxes as they stand.
struct RgbTexts {
    QString red;
    QString green;
    QString blue;
};

class HistoryListHost {
public:
    virtual ~HistoryListHost() = default;
    // Makes color the selected colour (full update).
    virtual void SetColor(ColorRef color) = 0;
    // Opens a floating scheme window for color.
    virtual void LaunchColorScheme(ColorRef color) = 0;
    // Whether CTRL was held at the last key press in the window; the press
    // then counts as used, and CTRL no longer counts as held.
    virtual bool TakeCtrlDown() = 0;
    // Makes the main window topmost or not.
    virtual void setTopMost(bool topmost) = 0;
    // The texts of txtRed, txtGreen and txtBlue.
    virtual RgbTexts CurrentRgbTexts() = 0;
};

} // namespace tinqua::history
