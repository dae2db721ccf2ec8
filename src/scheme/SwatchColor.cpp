/*
 * Converts between ColorRef and QColor and keeps a swatch's colour in its palette's Window role,
 * so swatchColor returns what setSwatchColor stored.
 */
#include "SwatchColor.h"

#include <QPalette>
#include <QWidget>

namespace tinqua::scheme {

QColor toQColor(ColorRef color) {
    // The low byte is red, the next green and the third blue: 0x0000FF gives pure red.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

ColorRef toColorRef(const QColor& color) {
    const QColor rgb = color.toRgb();
    return makeColorRef(rgb.red(), rgb.green(), rgb.blue());
}

ColorRef swatchColor(const QWidget* swatch) {
    return toColorRef(swatch->palette().color(QPalette::Window));
}

void setSwatchColor(QWidget* swatch, ColorRef color) {
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, toQColor(color));
    swatch->setPalette(palette);
    swatch->setAutoFillBackground(true);
}

} // namespace tinqua::scheme
