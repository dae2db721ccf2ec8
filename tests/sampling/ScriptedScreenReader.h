// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// A screen whose every pixel has the colour the test sets, with a pointer the
// test places; counts the pixel reads. Off the screen a read fails.

#include "platform/ScreenReader.h"

namespace tinqua::test {

class ScriptedScreenReader : public platform::ScreenReader {
public:
    ColorRef pixelAt(QPoint p) override {
        ++reads;
        return screen.contains(p) ? colour : platform::kPixelReadFailed;
    }
    QImage grab(const QRect& area) override {
        QImage image(area.size(), QImage::Format_RGB32);
        image.fill(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
        return image;
    }
    QPoint cursorPos() override { return pointer; }

    QRect screen{0, 0, 1280, 1024};
    ColorRef colour = 0;
    QPoint pointer{400, 300};
    int reads = 0;
};

} // namespace tinqua::test
