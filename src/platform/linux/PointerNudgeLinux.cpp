// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "platform/PointerNudge.h"

#include "platform/ScreenCoordinates.h"

#include <QCursor>
#include <QGuiApplication>

#include <X11/Xlib.h>

namespace tinqua::platform {

bool nudgePointer(QPoint deviceStep) {
    if (!qGuiApp)
        return false;
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        Display* display = x11->display();
        if (!display)
            return false;
        // A relative warp: the server clamps it to the screen.
        XWarpPointer(display, None, None, 0, 0, 0, 0, deviceStep.x(), deviceStep.y());
        XFlush(display);
        return true;
    }
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false; // Wayland lets no client move the pointer.
    const QPoint device = toDevicePixels(QCursor::pos()) + deviceStep;
    QCursor::setPos(toLogicalPixels(device));
    return true;
}

} // namespace tinqua::platform
