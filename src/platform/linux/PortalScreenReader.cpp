// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "platform/linux/PortalScreenReader.h"

#include "platform/ScreenCoordinates.h"
#include "platform/linux/PortalColorPicker.h"

#include <QCoreApplication>
#include <QCursor>

namespace tinqua::platform {

PortalScreenReader::PortalScreenReader() = default;
PortalScreenReader::~PortalScreenReader() {
    delete picker_.data();
}

ColorRef PortalScreenReader::pixelAt(QPoint) {
    return kPixelReadFailed;
}

QImage PortalScreenReader::grab(const QRect& globalDeviceRect) {
    QImage result(globalDeviceRect.size(), QImage::Format_RGB32);
    result.fill(Qt::black);
    return result;
}

QPoint PortalScreenReader::cursorPos() {
    return toDevicePixels(QCursor::pos());
}

ScreenColorPicker* PortalScreenReader::colorPicker() {
    // Made at the first pick, when the session bus is first needed, and
    // gone with the application, while the bus is still there.
    if (!picker_)
        picker_ = new PortalColorPicker(QCoreApplication::instance());
    return picker_.data();
}

} // namespace tinqua::platform
