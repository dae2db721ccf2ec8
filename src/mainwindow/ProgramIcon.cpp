/*
 * Draws the program's icon into a transparent square pixmap of the given side. A conical gradient
 * makes a hue wheel ringed in black, and a white disc and a black centre dot are painted over it.
 */
#include "ProgramIcon.h"

#include <QConicalGradient>
#include <QPainter>

namespace tinqua {

QPixmap programIconPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient starts at the top (90 degrees). Stops fall at i/6, from red at 0 round to red
    // again at 1, so the wheel closes without a seam.
    QConicalGradient wheel(size / 2.0, size / 2.0, 90);
    const QColor stops[] = {Qt::red,   Qt::magenta, Qt::blue, Qt::cyan,
                            Qt::green, Qt::yellow,  Qt::red};
    for (int i = 0; i < 7; ++i)
        wheel.setColorAt(i / 6.0, stops[i]);
    // Half a pixel in from each edge keeps the black outline inside the pixmap. The pen is size/32
    // wide but never under 1: 64 px gives 2.
    const QRectF outer(0.5, 0.5, size - 1.0, size - 1.0);
    painter.setPen(QPen(Qt::black, qMax(1.0, size / 32.0)));
    painter.setBrush(wheel);
    painter.drawEllipse(outer);
    painter.setBrush(Qt::white);
    // Insets of 0.25 and 0.42 of the size: at 32 px the 31-px outer circle gives a white disc of
    // 15 px and a black dot of about 4 px.
    painter.drawEllipse(outer.adjusted(size * 0.25, size * 0.25, -size * 0.25, -size * 0.25));
    painter.setBrush(Qt::black);
    painter.drawEllipse(outer.adjusted(size * 0.42, size * 0.42, -size * 0.42, -size * 0.42));
    return pixmap;
}

} // namespace tinqua
