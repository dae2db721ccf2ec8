// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "widgets/InvisiblePointer.h"

#include <QBitmap>
#include <QGuiApplication>

namespace tinqua::widgets {

QCursor invisiblePointer() {
    // startsWith matches every Wayland platform name that begins with "wayland", not just the
    // plain one.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return QCursor(Qt::BlankCursor);
    // Bitmap and mask are both all color0, which makes every pixel transparent. The hotspot is set
    // to 0,0.
    QBitmap empty(32, 32);
    empty.fill(Qt::color0);
    return QCursor(empty, empty, 0, 0);
}

} // namespace tinqua::widgets
