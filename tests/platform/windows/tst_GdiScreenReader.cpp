// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Screen reads through GDI against a window of known colours, and the
// pointer held in a rectangle, moved by single pixels and captured.
#include "platform/PointerConfinement.h"
#include "platform/PointerNudge.h"
#include "platform/ScreenCoordinates.h"
#include "platform/ScreenGrab.h"
#include "platform/ScreenReader.h"
#include "platform/windows/GdiScreenReader.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <windows.h>

using namespace tinqua;
using namespace tinqua::platform;

namespace {
// Left half one colour, right half another, so a read one pixel off shows.
class TwoColours : public QWidget {
public:
    // A frameless, always-on-top 200 x 100 window at logical (100, 120). The left and right
    // colours differ in every channel.
    TwoColours() {
        setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setGeometry(100, 120, 200, 100);
    }
    static constexpr QRgb kLeft = qRgb(0x12, 0x9a, 0xf3);
    static constexpr QRgb kRight = qRgb(0xfe, 0x01, 0x80);

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The right half's width is width() - width() / 2, so an odd width still fills every
        // column. The split is at column width() / 2.
        painter.fillRect(0, 0, width() / 2, height(), QColor(kLeft));
        painter.fillRect(width() / 2, 0, width() - width() / 2, height(), QColor(kRight));
    }
};

// Converts a QRgb to the reader's ColorRef, so pixelAt results can be compared with the painted
// colours.
ColorRef colorRefOf(QRgb rgb) {
    return makeColorRef(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// Reads the pointer through Win32, in device pixels, without Qt's scaling.
QPoint cursor() {
    POINT point{};
    GetCursorPos(&point);
    return QPoint(point.x, point.y);
}
} // namespace

class tst_GdiScreenReader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pixelReadsTheWindow();
    void areaReadsTheWindowAndBlackOffTheScreen();
    void pixelOffTheScreenFails();
    void pointerConfinedAndReleased();
    void nudgeMovesOneDevicePixel();
    void grabCapturesThePointer();

private:
    TwoColours window_;
    QRect device_; // the window's client area in device pixels
};

void tst_GdiScreenReader::initTestCase() {
    window_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window_));
    QTest::qWait(300); // the window system's own drawing of a new window settles
    // GDI reads and SetCursorPos use device pixels, so the client area is mapped to global logical
    // coordinates and then converted. Every later coordinate is taken from device_.
    device_ = toDevicePixels(QRect(window_.mapToGlobal(QPoint(0, 0)), window_.size()));
    const QRect frame(window_.mapToGlobal(QPoint(0, 0)), window_.size());
    // Logging the logical rectangle, the device rectangle and the ratio lets a read that is off by
    // some pixels be traced to scaling.
    qInfo() << "window at" << frame << "device" << device_ << "ratio"
            << window_.devicePixelRatioF();
}

void tst_GdiScreenReader::cleanupTestCase() {
    // Releases the pointer even if a test failed between confine and release, so it is not left
    // trapped after the run.
    PointerConfinement::release();
}

void tst_GdiScreenReader::pixelReadsTheWindow() {
    ScreenReader& reader = ScreenReader::instance();
    QVERIFY(dynamic_cast<windows::GdiScreenReader*>(&reader));
    // middle is the first device column of the right half, and middle - 1 the last of the left, so
    // a read shifted by one pixel gets the wrong colour.
    const int middle = device_.left() + device_.width() / 2;
    const int row = device_.center().y();
    QCOMPARE(reader.pixelAt(QPoint(device_.left(), row)), colorRefOf(TwoColours::kLeft));
    QCOMPARE(reader.pixelAt(QPoint(middle - 1, row)), colorRefOf(TwoColours::kLeft));
    QCOMPARE(reader.pixelAt(QPoint(middle, row)), colorRefOf(TwoColours::kRight));
    // QRect's right() and bottom() are the last pixels inside the rectangle, not one past it.
    QCOMPARE(reader.pixelAt(QPoint(device_.right(), device_.bottom())),
             colorRefOf(TwoColours::kRight));
    SetCursorPos(middle, row);
    QCOMPARE(GetPixelAtCursor(), colorRefOf(TwoColours::kRight));
}

void tst_GdiScreenReader::areaReadsTheWindowAndBlackOffTheScreen() {
    ScreenReader& reader = ScreenReader::instance();
    const int middle = device_.left() + device_.width() / 2;
    // A 4 x 3 area centred on the split: columns 0 and 1 fall on the left colour, columns 2 and 3
    // on the right.
    const QImage area = reader.grab(QRect(middle - 2, device_.top(), 4, 3));
    QCOMPARE(area.size(), QSize(4, 3));
    for (int y = 0; y < 3; ++y) {
        QCOMPARE(area.pixel(0, y), TwoColours::kLeft);
        QCOMPARE(area.pixel(1, y), TwoColours::kLeft);
        QCOMPARE(area.pixel(2, y), TwoColours::kRight);
        QCOMPARE(area.pixel(3, y), TwoColours::kRight);
    }
    const QRect screen = windows::GdiScreenReader::virtualScreen();
    // The 4 x 4 area starts 2 pixels left of and above the virtual screen. Each checked pixel, (0,
    // 0), (1, 3) and (3, 0), has at least one coordinate off the screen, so each must be black.
    const QImage corner = reader.grab(QRect(screen.topLeft() - QPoint(2, 2), QSize(4, 4)));
    QCOMPARE(corner.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(corner.pixel(1, 3), qRgb(0, 0, 0));
    QCOMPARE(corner.pixel(3, 0), qRgb(0, 0, 0));
}

void tst_GdiScreenReader::pixelOffTheScreenFails() {
    const QRect screen = windows::GdiScreenReader::virtualScreen();
    // One column past the bottom-right pixel and one row above the top-left both lie outside the
    // virtual screen.
    QCOMPARE(ScreenReader::instance().pixelAt(screen.bottomRight() + QPoint(1, 0)),
             kPixelReadFailed);
    QCOMPARE(ScreenReader::instance().pixelAt(screen.topLeft() - QPoint(0, 1)), kPixelReadFailed);
}

void tst_GdiScreenReader::pointerConfinedAndReleased() {
    // confine takes the logical field; the device version is what Win32 positions are compared
    // with.
    const QRect field(window_.mapToGlobal(QPoint(10, 10)), QSize(50, 40));
    const QRect device = toDevicePixels(field);
    SetCursorPos(device.center().x(), device.center().y());
    PointerConfinement::confine(field, &window_);
    QVERIFY(PointerConfinement::isActive());
    // A pointer sent outside is held at the nearest point inside: (0, 0) lands on the field's
    // top-left, and a point beyond the bottom-right lands on its bottom-right.
    SetCursorPos(0, 0);
    QCOMPARE(cursor(), device.topLeft());
    SetCursorPos(device.right() + 30, device.bottom() + 30);
    QCOMPARE(cursor(), device.bottomRight());
    PointerConfinement::release();
    QVERIFY(!PointerConfinement::isActive());
    // After release an arbitrary point such as (5, 6) is reachable again.
    SetCursorPos(5, 6);
    QCOMPARE(cursor(), QPoint(5, 6));
}

void tst_GdiScreenReader::nudgeMovesOneDevicePixel() {
    // Nudges are relative and in device pixels: (200, 150) + (1, 0) = (201, 150), then + (0, -10)
    // = (201, 140).
    SetCursorPos(200, 150);
    QVERIFY(nudgePointer(QPoint(1, 0)));
    QCOMPARE(cursor(), QPoint(201, 150));
    QVERIFY(nudgePointer(QPoint(0, -10)));
    QCOMPARE(cursor(), QPoint(201, 140));
}

void tst_GdiScreenReader::grabCapturesThePointer() {
    // The native window handle, to compare with what GetCapture reports.
    const auto hwnd = reinterpret_cast<HWND>(window_.windowHandle()->winId());
    QVERIFY(ScreenGrab::grab(&window_));
    QVERIFY(ScreenGrab::isActive());
    // A grab captures the mouse for this window and shows a cross cursor as the override.
    QCOMPARE(GetCapture(), hwnd);
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    // asking again while held changes nothing
    QVERIFY(ScreenGrab::grab(&window_));
    ScreenGrab::release();
    QVERIFY(!ScreenGrab::isActive());
    QCOMPARE(GetCapture(), HWND(nullptr));
    // Release removes both the capture and the override cursor.
    QVERIFY(!QGuiApplication::overrideCursor());
    ScreenGrab::release(); // harmless when nothing is held
    QWidget hidden;
    // A widget that was never shown cannot be grabbed, and grab reports that with false.
    QVERIFY(!ScreenGrab::grab(&hidden));
}

QTEST_MAIN(tst_GdiScreenReader)
#include "tst_GdiScreenReader.moc"
