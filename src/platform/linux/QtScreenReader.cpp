// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "platform/linux/QtScreenReader.h"

#include "platform/ScreenCoordinates.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace tinqua::platform {

namespace {
// The part of the screen, in device pixels, and the screen itself.
struct DeviceScreen {
    QScreen* screen = nullptr;
    QRect device;
};

// Without a QGuiApplication the list is empty. Every pixel read then fails and every grab stays
// black.
QList<DeviceScreen> deviceScreens() {
    QList<DeviceScreen> result;
    if (!qGuiApp)
        return result;
    for (QScreen* screen : QGuiApplication::screens())
        result.append({screen, toDevicePixels(screen->geometry())});
    return result;
}
} // namespace

ColorRef QtScreenReader::pixelAt(QPoint globalDevicePos) {
    for (const DeviceScreen& each : deviceScreens()) {
        if (!each.device.contains(globalDevicePos))
            continue;
        // The single pixel goes through grab, so the scaling between logical and device pixels is
        // handled in one place.
        const QImage image = grab(QRect(globalDevicePos, QSize(1, 1)));
        if (image.isNull())
            return kPixelReadFailed;
        const QRgb pixel = image.pixel(0, 0);
        return makeColorRef(qRed(pixel), qGreen(pixel), qBlue(pixel));
    }
    return kPixelReadFailed;
}

QImage QtScreenReader::grab(const QRect& globalDeviceRect) {
    // A null image, as for an empty or invalid rectangle, is returned unfilled. Otherwise the
    // image starts black, so parts outside every screen stay black.
    QImage result(globalDeviceRect.size(), QImage::Format_RGB32);
    if (result.isNull())
        return result;
    result.fill(Qt::black);
    QPainter painter(&result);
    for (const DeviceScreen& each : deviceScreens()) {
        const QRect visible = globalDeviceRect.intersected(each.device);
        if (visible.isEmpty())
            continue;
        // grabWindow takes logical coordinates relative to the screen and
        // answers device pixels.
        const double ratio = each.screen->devicePixelRatio();
        // Sizes are rounded up to whole logical pixels. For example, 5 device pixels at ratio 2
        // give (5 + 1) / 2 = 3 logical pixels, and the source rectangle in drawPixmap trims the 6
        // device pixels returned back to 5.
        const QPoint local = visible.topLeft() - each.device.topLeft();
        QPixmap pixmap = each.screen->grabWindow(
            0, static_cast<int>(local.x() / ratio), static_cast<int>(local.y() / ratio),
            static_cast<int>((visible.width() + ratio - 1) / ratio),
            static_cast<int>((visible.height() + ratio - 1) / ratio));
        // With the ratio reset, drawPixmap copies device pixels one to one instead of scaling them
        // down by the screen's ratio.
        pixmap.setDevicePixelRatio(1.0);
        painter.drawPixmap(visible.topLeft() - globalDeviceRect.topLeft(), pixmap,
                           QRect(QPoint(0, 0), visible.size()));
    }
    return result;
}

QPoint QtScreenReader::cursorPos() {
    return toDevicePixels(QCursor::pos());
}

} // namespace tinqua::platform
