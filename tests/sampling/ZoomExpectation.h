// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// What the standard 133-pixel magnifier view must show for a pointer at p:
// the 14 x 14 screen square whose pixel 6 is under the pointer, each pixel
// ten times enlarged, under a checker grid at 0, 10, ..., 130 and the four
// centre bars at 58 and 72.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

namespace tinqua::test {

inline QRgb checker(int x, int y) {
    return (x + y) % 2 == 0 ? qRgb(0x80, 0x80, 0x80) : qRgb(0xC0, 0xC0, 0xC0);
}

inline bool onGridOrMarker(int x, int y) {
    if (x % 10 == 0 || y % 10 == 0)
        return true;
    const QRect bars[] = {QRect(58, 58, 18, 5), QRect(58, 58, 5, 18), QRect(58, 72, 18, 5),
                          QRect(72, 58, 5, 18)};
    for (const QRect& bar : bars) {
        if (bar.contains(x, y))
            return true;
    }
    return false;
}

inline QImage expectedZoom(QPoint p, const std::function<QRgb(QPoint)>& screen) {
    QImage image(133, 133, QImage::Format_RGB32);
    for (int y = 0; y < 133; ++y) {
        for (int x = 0; x < 133; ++x) {
            image.setPixel(x, y,
                           onGridOrMarker(x, y) ? checker(x, y)
                                                : screen(p + QPoint(x / 10 - 6, y / 10 - 6)));
        }
    }
    return image;
}

// Empty when the images agree, else where and how they first differ.
inline QString firstDifference(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2").arg(actual.width()).arg(actual.height());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(expected.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        }
    }
    return QString();
}

} // namespace tinqua::test
