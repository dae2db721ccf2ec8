#pragma once
// A swatch is a widget filled with its background colour; these read and
// write that colour as a ColorRef.

#include "color/ColorRef.h"

#include <QColor>

class QWidget;

namespace tinqua::scheme {

QColor toQColor(ColorRef color);
// Drops alpha.
ColorRef toColorRef(const QColor& color);

ColorRef swatchColor(const QWidget* swatch);
// Also turns on the background fill.
void setSwatchColor(QWidget* swatch, ColorRef color);

} // namespace tinqua::scheme
