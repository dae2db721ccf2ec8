#pragma once
// Dragging a colour between swatches, the history list and other programs.
// The data carries the colour twice: Qt's colour data ("application/x-color",
// read with QMimeData::hasColor / colorData) and the text "#rrggbb".

#include "color/ColorRef.h"

#include <Qt>
#include <optional>

class QMimeData;
class QWidget;

namespace tinqua::scheme {

// The drag data for a colour; the caller owns it.
QMimeData* colorMimeData(ColorRef color);

// The colour a drop carries: the colour data first, else a text of exactly
// "#" and six hexadecimal digits (either case, blanks around allowed).
// Nothing for anything else.
std::optional<ColorRef> colorFromMimeData(const QMimeData* data);

// Runs a copy drag of the colour from source, showing a small swatch under
// the pointer; returns when the drag ends, with the action the target took.
Qt::DropAction startColorDrag(QWidget* source, ColorRef color);

} // namespace tinqua::scheme
