// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// A screen read by the desktop's own picker, as on Wayland; nothing is picked
// here. While it serves, a new main window shows what a click on a tool does.

#include "platform/ScreenColorPicker.h"
#include "platform/ScreenReader.h"

namespace tinqua::test {

class DesktopPickedScreen : public platform::ScreenReader {
public:
    class Picker : public platform::ScreenColorPicker {
    public:
        bool pick(const QString&) override { return false; }
        bool isPicking() const override { return false; }
    };
    ColorRef pixelAt(QPoint) override { return platform::kPixelReadFailed; }
    QImage grab(const QRect&) override { return QImage(); }
    QPoint cursorPos() override { return QPoint(); }
    platform::ScreenColorPicker* colorPicker() override { return &picker; }
    Picker picker;
};

} // namespace tinqua::test
