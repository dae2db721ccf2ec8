// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The reader where the program cannot see the screen (Wayland): no pixel
// reads; colours come from the desktop portal's own picker instead.

#include "platform/ScreenReader.h"

#include <QPointer>

namespace tinqua::platform {

class PortalColorPicker;

class PortalScreenReader : public ScreenReader {
public:
    PortalScreenReader();
    ~PortalScreenReader() override;

    ColorRef pixelAt(QPoint globalDevicePos) override;
    QImage grab(const QRect& globalDeviceRect) override;
    QPoint cursorPos() override;
    ScreenColorPicker* colorPicker() override;

private:
    QPointer<PortalColorPicker> picker_;
};

} // namespace tinqua::platform
