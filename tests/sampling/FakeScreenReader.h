// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// A screen made of an image and a pointer the test places; counts the grabs
// so that a test sees when the magnifier redraws.

#include "platform/ScreenReader.h"

#include <QPainter>

namespace tinqua::test {

class FakeScreenReader : public platform::ScreenReader {
public:
    explicit FakeScreenReader(QImage screen) : screen_(std::move(screen)) {}

    ColorRef pixelAt(QPoint p) override {
        if (!screen_.rect().contains(p))
            return platform::kPixelReadFailed;
        const QRgb pixel = screen_.pixel(p);
        return qRed(pixel) + qGreen(pixel) * 256 + qBlue(pixel) * 65536;
    }
    QImage grab(const QRect& area) override {
        ++grabs;
        lastGrab = area;
        QImage image(area.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.drawImage(QPoint(0, 0), screen_, area);
        return image;
    }
    QPoint cursorPos() override { return pointer; }

    QPoint pointer;
    int grabs = 0;
    QRect lastGrab;

private:
    QImage screen_;
};

} // namespace tinqua::test
