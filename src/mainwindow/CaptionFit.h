// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Captions that show whole in the controls' designed sizes, whatever font the
// desktop gives: a caption too wide for its control gets a smaller font.

class QWidget;

namespace tinqua::CaptionFit {

// Below this a caption is no longer comfortable to read.
constexpr int kSmallestPixelSize = 8;

// The caption (and picture) of a label, button, check box or option button
// fits inside the control, as does every entry text of the history list that
// the program writes; controls without a caption always fit.
bool showsWhole(const QWidget* control);

// Lowers the control's font a pixel at a time, down to kSmallestPixelSize,
// until its caption shows whole.
void fit(QWidget* control);

// fit() for every control inside window.
void fitAll(QWidget* window);

} // namespace tinqua::CaptionFit
