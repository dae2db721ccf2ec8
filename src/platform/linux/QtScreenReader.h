// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Screen reads through QScreen::grabWindow, for window systems without an
// Xlib display (offscreen, Wayland). Slower, and bound to what the system
// lets an application see.

#include "platform/ScreenReader.h"

namespace tinqua::platform {

class QtScreenReader : public ScreenReader {
public:
    ColorRef pixelAt(QPoint globalDevicePos) override;
    QImage grab(const QRect& globalDeviceRect) override;
    QPoint cursorPos() override;
};

} // namespace tinqua::platform
