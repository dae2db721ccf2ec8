#include "ToolPictures.h"

#include <QPainter>

namespace tinqua {

namespace {
constexpr int kPictureSize = 34;
constexpr int kCursorSize = 32;

// Rings of a bullseye with a transparent centre, so the sampled colour
// behind the picture shows through.
void drawBullseye(QPainter& painter, int size) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size / 2.0, size / 2.0);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawEllipse(centre, size / 2.0 - 2, size / 2.0 - 2);
    painter.setPen(QPen(Qt::red, 2));
    painter.drawEllipse(centre, size / 2.0 - 6, size / 2.0 - 6);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawEllipse(centre, size / 2.0 - 10, size / 2.0 - 10);
    painter.drawLine(QPointF(centre.x(), 0), QPointF(centre.x(), size / 2.0 - 4));
    painter.drawLine(QPointF(centre.x(), size / 2.0 + 4), QPointF(centre.x(), size));
    painter.drawLine(QPointF(0, centre.y()), QPointF(size / 2.0 - 4, centre.y()));
    painter.drawLine(QPointF(size / 2.0 + 4, centre.y()), QPointF(size, centre.y()));
}

void drawCross(QPainter& painter, int size) {
    const int mid = size / 2;
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(mid, 1, mid, mid - 3);
    painter.drawLine(mid, mid + 3, mid, size - 2);
    painter.drawLine(1, mid, mid - 3, mid);
    painter.drawLine(mid + 3, mid, size - 2, mid);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(mid + 1, 1, mid + 1, mid - 3);
    painter.drawLine(mid + 1, mid + 3, mid + 1, size - 2);
    painter.drawLine(1, mid + 1, mid - 3, mid + 1);
    painter.drawLine(mid + 3, mid + 1, size - 2, mid + 1);
}

template <typename Draw> QPixmap picture(int size, Draw draw) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    draw(painter, size);
    return pixmap;
}
} // namespace

QPixmap targetToolPixmap() {
    return picture(kPictureSize, drawBullseye);
}
QPixmap crossToolPixmap() {
    return picture(kPictureSize, drawCross);
}

QCursor targetToolCursor() {
    return QCursor(picture(kCursorSize, drawBullseye), kCursorSize / 2, kCursorSize / 2);
}
QCursor crossToolCursor() {
    return QCursor(picture(kCursorSize, drawCross), kCursorSize / 2, kCursorSize / 2);
}

} // namespace tinqua
