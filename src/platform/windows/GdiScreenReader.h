// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Screen reads through GDI on the screen's device context: GetPixel for one
// pixel, a BitBlt into a DIB section for an area. The process is per-monitor
// DPI aware (Qt makes it so), so every coordinate here is a physical pixel of
// the virtual screen, the same space GetCursorPos answers in.

#include "platform/ScreenReader.h"

namespace tinqua::platform::windows {

class GdiScreenReader : public ScreenReader {
public:
    ColorRef pixelAt(QPoint globalDevicePos) override;
    QImage grab(const QRect& globalDeviceRect) override;
    QPoint cursorPos() override;

    // The virtual screen: the rectangle spanning every monitor.
    static QRect virtualScreen();
};

} // namespace tinqua::platform::windows
