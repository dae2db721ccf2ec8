// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ScreenCoordinates.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace tinqua::platform {

namespace {
// Finds the screen for a logical point; a point that lies on no screen falls to the primary
// screen, and without a GUI application there is no screen at all, so callers treat null as ratio
// 1.
QScreen* screenAtLogical(QPoint logicalGlobal) {
    if (!qGuiApp)
        return nullptr;
    if (QScreen* screen = QGuiApplication::screenAt(logicalGlobal))
        return screen;
    return QGuiApplication::primaryScreen();
}

// Only the size scales, while the origin stays at the logical top-left: a 1920x1080 screen at
// ratio 1.5 covers 2880x1620 device pixels from the same corner.
QRect deviceGeometry(const QScreen* screen) {
    const QRect logical = screen->geometry();
    const double ratio = screen->devicePixelRatio();
    return QRect(logical.topLeft(), QSize(static_cast<int>(std::lround(logical.width() * ratio)),
                                          static_cast<int>(std::lround(logical.height() * ratio))));
}
} // namespace

double devicePixelRatioAt(QPoint logicalGlobal) {
    const QScreen* screen = screenAtLogical(logicalGlobal);
    return screen ? screen->devicePixelRatio() : 1.0;
}

QPoint toDevicePixels(QPoint logicalGlobal) {
    const QScreen* screen = screenAtLogical(logicalGlobal);
    // At ratio 1 the two coordinate systems coincide, so the point passes through unchanged.
    if (!screen || screen->devicePixelRatio() == 1.0)
        return logicalGlobal;
    const QPoint origin = screen->geometry().topLeft();
    const double ratio = screen->devicePixelRatio();
    // The offset from the screen's origin is scaled and floored: origin (1920,0), ratio 2 and
    // point (1930,5) give offset (10,5) and device point (1940,10).
    const QPoint offset = logicalGlobal - origin;
    return origin + QPoint(static_cast<int>(std::floor(offset.x() * ratio)),
                           static_cast<int>(std::floor(offset.y() * ratio)));
}

QRect toDevicePixels(const QRect& logicalGlobal) {
    const QPoint topLeft = toDevicePixels(logicalGlobal.topLeft());
    // The size scales by the ratio of the screen under the top-left corner, even for a rectangle
    // that spans screens.
    const double ratio = devicePixelRatioAt(logicalGlobal.topLeft());
    return QRect(topLeft, QSize(static_cast<int>(std::lround(logicalGlobal.width() * ratio)),
                                static_cast<int>(std::lround(logicalGlobal.height() * ratio))));
}

QPoint toLogicalPixels(QPoint deviceGlobal) {
    if (!qGuiApp)
        return deviceGlobal;
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Stays the primary screen when no screen's device area holds the point.
    const QScreen* screen = QGuiApplication::primaryScreen();
    for (const QScreen* candidate : screens) {
        if (deviceGeometry(candidate).contains(deviceGlobal)) {
            screen = candidate;
            break;
        }
    }
    if (!screen || screen->devicePixelRatio() == 1.0)
        return deviceGlobal;
    const QPoint origin = screen->geometry().topLeft();
    const double ratio = screen->devicePixelRatio();
    const QPoint offset = deviceGlobal - origin;
    // Divides and floors: device (1941,11), origin (1920,0) and ratio 2 give offset (21,11) and
    // logical (1930,5).
    return origin + QPoint(static_cast<int>(std::floor(offset.x() / ratio)),
                           static_cast<int>(std::floor(offset.y() / ratio)));
}

} // namespace tinqua::platform
