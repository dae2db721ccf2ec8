// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Dragging a colour between swatches, the history list and other programs.
// The data carries the colour twice: Qt's colour data ("application/x-color",
// read with QMimeData::hasColor / colorData) and the text "#rrggbb".

#include "color/ColorRef.h"
#include "widgets/ColorMimeData.h"

#include <Qt>

class QWidget;

namespace tinqua::scheme {

// Runs a copy drag of the colour from source, showing a small swatch under
// the pointer; returns when the drag ends, with the action the target took.
Qt::DropAction startColorDrag(QWidget* source, ColorRef color);

} // namespace tinqua::scheme
