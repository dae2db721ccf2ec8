// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// A one-pixel sunken border, as the picker frames the field and the strip.

#include "PickerGeometry.h"

#include <QColor>

class QImage;

namespace tinqua::picker {

// Draws the outermost pixels of `rect` (right and bottom exclusive, so the
// lines sit at right - 1 and bottom - 1): top and left lines in `shadow`,
// then bottom and right lines in `light`, which therefore own the top-right
// and bottom-left corners. Pixels outside the target are skipped.
void DrawSunkenEdge(QImage& target, const PickerRect& rect, const QColor& shadow,
                    const QColor& light);

} // namespace tinqua::picker
