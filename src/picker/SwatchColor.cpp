/*
 * Keeps a widget's Window palette colour and a ColorRef in step, reading red, green and blue out
 * and writing them back in.
 */
#include "SwatchColor.h"

#include "color/modColorBox.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace tinqua {

ColorRef swatchColor(const QWidget* swatch) {
    const QColor color = swatch->palette().color(QPalette::Window);
    return makeColorRef(color.red(), color.green(), color.blue());
}

void setSwatchColor(QWidget* swatch, ColorRef color) {
    const Channels16 c = modColorBox::SplitColor(color);
    // Channels16 values may fall outside 0..255; each is held at the nearer end, so 300 becomes
    // 255 and -4 becomes 0.
    const auto channel = [](int value) { return std::clamp(value, 0, 255); };
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, QColor(channel(c.R), channel(c.G), channel(c.B)));
    swatch->setPalette(palette);
}

} // namespace tinqua
