// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "widgets/SwatchColor.h"

#include "color/modColorBox.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>

namespace tinqua::widgets {

QColor toQColor(ColorRef color) {
    // ColorRef keeps red in the lowest byte, green in the next and blue in the third. Higher bits
    // are ignored. For example, 5649426 is 0x563412, giving red 18, green 52 and blue 86.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

ColorRef toColorRef(const QColor& color) {
    // toRgb first converts colours given in other specs such as HSV, so the channels read are RGB.
    // Alpha is dropped.
    const QColor rgb = color.toRgb();
    return makeColorRef(rgb.red(), rgb.green(), rgb.blue());
}

ColorRef swatchColor(const QWidget* swatch) {
    // This reads the Window role, the same role setSwatchColor writes.
    return toColorRef(swatch->palette().color(QPalette::Window));
}

void setSwatchColor(QWidget* swatch, ColorRef color) {
    // SplitColor can give channels outside 0..255; the tests show -1 giving red -1. They are
    // clamped, so -1 becomes 0.
    const Channels16 c = modColorBox::SplitColor(color);
    const auto channel = [](int value) { return std::clamp(value, 0, 255); };
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, QColor(channel(c.R), channel(c.G), channel(c.B)));
    swatch->setPalette(palette);
    // Without auto-fill the widget would not paint its Window colour and the swatch would look
    // empty.
    swatch->setAutoFillBackground(true);
}

} // namespace tinqua::widgets
