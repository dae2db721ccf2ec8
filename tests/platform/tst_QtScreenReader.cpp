// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The fallback reader for window systems without Xlib, on the offscreen
// platform: it is the one chosen there, reads what the windows show, and
// answers the failure value and black off the screen.

#include "platform/ScreenReader.h"
#include "platform/linux/QtScreenReader.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>

using tinqua::ColorRef;
using tinqua::platform::kPixelReadFailed;
using tinqua::platform::QtScreenReader;
using tinqua::platform::ScreenReader;

namespace {
class ColourWindow : public QWidget {
public:
    ColourWindow() : QWidget(nullptr, Qt::FramelessWindowHint) { setGeometry(100, 80, 40, 30); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(0x12, 0x34, 0x56));
    }
};
} // namespace

class tst_QtScreenReader : public QObject {
    Q_OBJECT

private slots:
    void chosenWithoutX11();
    void readsWhatWindowsShow();
    void offScreen();
};

void tst_QtScreenReader::chosenWithoutX11() {
    QVERIFY(dynamic_cast<QtScreenReader*>(&ScreenReader::instance()));
}

void tst_QtScreenReader::readsWhatWindowsShow() {
    ColourWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ScreenReader& reader = ScreenReader::instance();
    QTRY_COMPARE(reader.pixelAt(QPoint(110, 90)), ColorRef(0x563412));
    const QImage image = reader.grab(QRect(95, 75, 10, 10));
    QCOMPARE(image.size(), QSize(10, 10));
    QCOMPARE(image.pixel(9, 9), qRgb(0x12, 0x34, 0x56));
}

void tst_QtScreenReader::offScreen() {
    ScreenReader& reader = ScreenReader::instance();
    const QSize size = QGuiApplication::primaryScreen()->size();
    QCOMPARE(reader.pixelAt(QPoint(-1, 0)), kPixelReadFailed);
    QCOMPARE(reader.pixelAt(QPoint(size.width(), 0)), kPixelReadFailed);
    const QImage image = reader.grab(QRect(-4, -4, 8, 8));
    QCOMPARE(image.size(), QSize(8, 8));
    QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(3, 7), qRgb(0, 0, 0));
}

QTEST_MAIN(tst_QtScreenReader)
#include "tst_QtScreenReader.moc"
