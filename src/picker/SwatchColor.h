#pragma once
// The swatch `lblSelColor` carries the selected colour as its background.

#include "color/ColorRef.h"

class QWidget;

namespace tinqua {

// The swatch's background colour.
ColorRef swatchColor(const QWidget* swatch);

// Paints the swatch's background in the colour; channels outside 0..255 are held at the ends.
void setSwatchColor(QWidget* swatch, ColorRef color);

} // namespace tinqua
