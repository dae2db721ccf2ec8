// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// A swatch is a widget filled with its background colour; these read and
// write that colour as a ColorRef.

#include "color/ColorRef.h"

#include <QColor>

class QWidget;

namespace tinqua::widgets {

// Bitwise channels of a colour value.
QColor toQColor(ColorRef color);
// Drops alpha.
ColorRef toColorRef(const QColor& color);

// The swatch's background colour.
ColorRef swatchColor(const QWidget* swatch);

// Fills the swatch with the colour; channels outside 0..255 are held at the ends.
void setSwatchColor(QWidget* swatch, ColorRef color);

} // namespace tinqua::widgets
