// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "CheckerBrush.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>

namespace tinqua::sampling {

namespace {
// The system colours a caller may name, taken from the application palette.
QColor systemColor(int index) {
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 5: // window
        return palette.color(QPalette::Base);
    case 8:  // window text
    case 18: // button text
        return palette.color(QPalette::WindowText);
    case 13: // highlight
        return palette.color(QPalette::Highlight);
    case 14: // highlighted text
        return palette.color(QPalette::HighlightedText);
    case 16: // button shadow
        return palette.color(QPalette::Dark);
    case 20: // button highlight
        return palette.color(QPalette::Light);
    case 21: // dark shadow
        return palette.color(QPalette::Shadow);
    default: // button face and the rest
        return palette.color(QPalette::Button);
    }
}

QRgb toRgb(ColorRef color) {
    if (color & static_cast<ColorRef>(0x80000000u))
        return systemColor(color & 0xFF).rgb();
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}
} // namespace

QBrush MakeCheckerBrush(ColorRef color1, ColorRef color2) {
    const QRgb first = toRgb(color1);
    const QRgb second = toRgb(color2);
    QImage pattern(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            pattern.setPixel(x, y, (x + y) % 2 == 0 ? first : second);
    }
    return QBrush(pattern);
}

} // namespace tinqua::sampling
