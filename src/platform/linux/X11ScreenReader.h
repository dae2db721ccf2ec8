// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Screen reads through Xlib on Qt's own display connection: XGetImage on the
// root window gives the exact 24-bit values.

#include "platform/ScreenReader.h"

namespace tinqua::platform {

class X11ScreenReader : public ScreenReader {
public:
    // True when Qt runs on X11 with an Xlib display this reader can use.
    static bool available();
    // True when a pixel of the root window can be read (XWayland refuses).
    static bool rootReadable();

    ColorRef pixelAt(QPoint globalDevicePos) override;
    QImage grab(const QRect& globalDeviceRect) override;
    QPoint cursorPos() override;
    QRect shownRect(const QWidget* window) override;

private:
    // The root window's rectangle; read again when a read fails or falls
    // outside it, since the screen may have been resized since.
    QRect rootBounds(bool refresh);

    QRect bounds_;
};

} // namespace tinqua::platform
