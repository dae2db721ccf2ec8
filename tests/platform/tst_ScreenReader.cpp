// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Reads of a real X screen: exact values of a window of known colours, the
// failure value off the screen, and grabs that reach past the screen's edge.

#include "platform/ScreenReader.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>

using tinqua::ColorRef;
using tinqua::platform::GetPixelAtCursor;
using tinqua::platform::kPixelReadFailed;
using tinqua::platform::ScreenReader;

namespace {

// Four 20 x 20 squares of known colours, left to right.
const QList<QColor> kSwatches = {QColor(0x12, 0x34, 0x56), QColor(255, 0, 0), QColor(0, 0, 255),
                                 QColor(1, 2, 3)};
// The window's top-left corner in screen coordinates. swatchCentre and the corner reads all add
// offsets to it.
const QPoint kWindowPos(100, 120);

// Bypassing the window manager and staying on top keep frames and other windows away, so the
// pixels at kWindowPos are this window's own.
class SwatchWindow : public QWidget {
public:
    SwatchWindow()
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                               Qt::WindowStaysOnTopHint) {
        // 20 pixels per swatch: 80 x 20 for the four colours.
        setFixedSize(20 * kSwatches.size(), 20);
        move(kWindowPos);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int i = 0; i < kSwatches.size(); ++i)
            painter.fillRect(QRect(20 * i, 0, 20, 20), kSwatches[i]);
    }
};

// Packs red into the low byte, green into the next and blue into the third. QColor(0x12, 0x34,
// 0x56) gives 0x12 + 0x34 * 256 + 0x56 * 65536 = 0x563412, as in the first pixelAt_data row.
ColorRef colorRefOf(const QColor& color) {
    return color.red() + color.green() * 256 + color.blue() * 65536;
}

// Index 2 gives (100 + 50, 120 + 10) = (150, 130), the middle of the blue square.
QPoint swatchCentre(int index) {
    return kWindowPos + QPoint(20 * index + 10, 10);
}

} // namespace

class tst_ScreenReader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pixelAt_data();
    void pixelAt();
    void pixelAtOffScreen_data();
    void pixelAtOffScreen();
    void pixelUnderPointer();
    void grabMatchesPixels();
    void grabPastTheEdge_data();
    void grabPastTheEdge();

private:
    ScreenReader& reader() { return ScreenReader::instance(); }
    QSize screenSize() const { return QGuiApplication::primaryScreen()->size(); }

    // Shown once in initTestCase and kept for the whole run; every later test reads it.
    SwatchWindow window_;
};

void tst_ScreenReader::initTestCase() {
    // The reads need a real X server; on any other platform the run stops here instead of
    // comparing against the wrong reader.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    window_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window_));
    // Exposed is not yet painted on the server: wait for the last swatch.
    QTRY_COMPARE(reader().pixelAt(swatchCentre(kSwatches.size() - 1)),
                 colorRefOf(kSwatches.last()));
}

void tst_ScreenReader::pixelAt_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<ColorRef>("expected");
    // Red, green and blue are distinct bytes in this colour, so any swapped channels show.
    QTest::newRow("mixed channels keep their order") << 0 << ColorRef(0x563412);
    QTest::newRow("red is the low byte") << 1 << ColorRef(0x0000FF);
    QTest::newRow("blue is the high byte") << 2 << ColorRef(0xFF0000);
    // (1, 2, 3) checks that the lowest values survive exactly rather than being rounded to zero.
    QTest::newRow("near black is exact") << 3 << ColorRef(0x030201);
}

void tst_ScreenReader::pixelAt() {
    QFETCH(int, index);
    QFETCH(ColorRef, expected);
    QCOMPARE(reader().pixelAt(swatchCentre(index)), expected);
    // The swatch's corner pixels too: no blending at its edges.
    const QPoint topLeft = kWindowPos + QPoint(20 * index, 0);
    // For index 1 the corners are (120, 120) and (139, 139), the first and last pixels inside that
    // 20-pixel square.
    QCOMPARE(reader().pixelAt(topLeft), expected);
    QCOMPARE(reader().pixelAt(topLeft + QPoint(19, 19)), expected);
}

void tst_ScreenReader::pixelAtOffScreen_data() {
    QTest::addColumn<QPoint>("position");
    const QSize size = QGuiApplication::primaryScreen()->size();
    QTest::newRow("left of the screen") << QPoint(-1, 5);
    QTest::newRow("above the screen") << QPoint(5, -1);
    // Valid x runs from 0 to width - 1, so width itself is the first column off the screen; the
    // same holds for height.
    QTest::newRow("just right of the screen") << QPoint(size.width(), 0);
    QTest::newRow("just below the screen") << QPoint(0, size.height());
    QTest::newRow("far away") << QPoint(100000, -100000);
}

void tst_ScreenReader::pixelAtOffScreen() {
    QFETCH(QPoint, position);
    QCOMPARE(reader().pixelAt(position), kPixelReadFailed);
}

void tst_ScreenReader::pixelUnderPointer() {
    for (int index = 0; index < kSwatches.size(); ++index) {
        // The pointer reaches the server asynchronously, so QTRY waits until cursorPos reports it.
        // Only then is the pixel under it compared.
        QCursor::setPos(swatchCentre(index));
        QTRY_COMPARE(reader().cursorPos(), swatchCentre(index));
        QCOMPARE(GetPixelAtCursor(), colorRefOf(kSwatches[index]));
    }
}

void tst_ScreenReader::grabMatchesPixels() {
    // Starts 3 left of and 2 above the window and spans 86 x 25, past the 80 x 20 window on every
    // side, so background around it is included. Each grabbed pixel is packed like a ColorRef and
    // must equal pixelAt at the same spot.
    const QRect area(kWindowPos - QPoint(3, 2), QSize(86, 25));
    const QImage image = reader().grab(area);
    QCOMPARE(image.size(), area.size());
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const ColorRef got = qRed(pixel) + qGreen(pixel) * 256 + qBlue(pixel) * 65536;
            QCOMPARE(got, reader().pixelAt(area.topLeft() + QPoint(x, y)));
        }
    }
}

void tst_ScreenReader::grabPastTheEdge_data() {
    QTest::addColumn<QRect>("area");
    const QSize size = QGuiApplication::primaryScreen()->size();
    // At the top-left corner, 7 columns and 5 rows of the 14 x 14 area lie off the screen. At the
    // bottom-right, 6 columns and 8 rows are on it. Over the right edge only one column is on it.
    // Wholly off, nothing is.
    QTest::newRow("over the top-left corner") << QRect(-7, -5, 14, 14);
    QTest::newRow("over the bottom-right corner")
        << QRect(size.width() - 6, size.height() - 8, 14, 14);
    QTest::newRow("over the right edge") << QRect(size.width() - 1, 300, 14, 14);
    QTest::newRow("wholly off the screen") << QRect(size.width() + 50, 10, 14, 14);
}

// Reading across the edge must neither fail nor end the process: the part
// on the screen is read, the rest is black.
void tst_ScreenReader::grabPastTheEdge() {
    QFETCH(QRect, area);
    // Something not black on the screen where the area overlaps it.
    QWidget marker(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                                Qt::WindowStaysOnTopHint);
    marker.setStyleSheet(QStringLiteral("background: #204060"));
    // Grown by 2 pixels on each side, so the marker also covers the on-screen edges of the area.
    marker.setGeometry(area.adjusted(-2, -2, 2, 2));
    // For QRect(-7, -5, 14, 14) this is QRect(0, 0, 7, 9); for the row wholly off the screen it is
    // empty, and no marker is shown.
    const QRect onScreen = area.intersected(QRect(QPoint(0, 0), screenSize()));
    if (!onScreen.isEmpty()) {
        marker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&marker));
        // #204060 reads as 0x604020 in ColorRef byte order. Waiting for it means the marker is on
        // the server before the grab.
        QTRY_COMPARE(reader().pixelAt(onScreen.topLeft()), ColorRef(0x604020));
    }

    const QImage image = reader().grab(area);
    QCOMPARE(image.size(), area.size());
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QPoint global = area.topLeft() + QPoint(x, y);
            // Inside the on-screen part the marker's colour is expected, and everywhere else
            // black, so the size and offset of the off-screen fill are both checked.
            const QRgb expected =
                onScreen.contains(global) ? qRgb(0x20, 0x40, 0x60) : qRgb(0, 0, 0);
            QCOMPARE(image.pixel(x, y), expected);
        }
    }
}

QTEST_MAIN(tst_ScreenReader)
#include "tst_ScreenReader.moc"
