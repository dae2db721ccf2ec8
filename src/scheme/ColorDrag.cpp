// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ColorDrag.h"

#include "widgets/ColorMimeData.h"
#include "widgets/SwatchColor.h"

#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace tinqua::scheme {

namespace {

// Builds the drag image: a 24 by 16 pixel fill of the colour with a one-pixel black border.
QPixmap dragPicture(ColorRef color) {
    QPixmap picture(24, 16);
    picture.fill(widgets::toQColor(color));
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    // The rectangle is shrunk by one pixel on the right and bottom because a one-pixel pen draws
    // one pixel past those edges, which would fall outside the picture.
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}

} // namespace

Qt::DropAction startColorDrag(QWidget* source, ColorRef color) {
    auto* drag = new QDrag(source);
    drag->setMimeData(widgets::colorMimeData(color));
    const QPixmap picture = dragPicture(color);
    drag->setPixmap(picture);
    // Centres the picture on the pointer: 24 / 2 and 16 / 2 give the point (12, 8).
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    // Copy is both the only allowed action and the default; exec blocks until the drop or cancel.
    return drag->exec(Qt::CopyAction, Qt::CopyAction);
}

} // namespace tinqua::scheme
