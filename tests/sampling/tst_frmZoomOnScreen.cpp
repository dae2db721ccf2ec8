// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The magnifier on a real X server with a window manager: it shows a known
// screen pattern ten times enlarged with its grid and marker, stays on top
// without a title, and jumps away when the pointer comes over it.

#include "ZoomExpectation.h"
#include "color/ColorVision.h"
#include "platform/ScreenReader.h"
#include "sampling/ZoomView.h"
#include "sampling/frmZoom.h"
#include "support/X11Input.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

using tinqua::platform::ScreenReader;
using tinqua::sampling::frmZoom;

using tinqua::test::movePointerTo;
using tinqua::test::pointer;
using tinqua::test::xdotool;

namespace {

const QRect kPatternArea(300, 200, 60, 60);

// Every pixel of the pattern differs from its neighbours in each channel.
QRgb patternColour(QPoint global) {
    const QPoint p = global - kPatternArea.topLeft();
    return qRgb(40 + p.x() * 3, 30 + p.y() * 3, (p.x() * 11 + p.y() * 5) & 0xFF);
}

class PatternWindow : public QWidget {
public:
    PatternWindow() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint) {
        setGeometry(kPatternArea);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QImage image(size(), QImage::Format_RGB32);
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x)
                image.setPixel(x, y, patternColour(kPatternArea.topLeft() + QPoint(x, y)));
        }
        QPainter(this).drawImage(0, 0, image);
    }
};

// What the screen shows in the magnifier's client area.
QImage clientOnScreen(const frmZoom& zoom) {
    return ScreenReader::instance().grab(
        QRect(zoom.picZoom()->mapToGlobal(QPoint(0, 0)), QSize(133, 133)));
}

QPoint bottomRightCorner() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return screen.bottomRight() - QPoint(frmZoom::kOuterSize - 1, frmZoom::kOuterSize - 1);
}

} // namespace

class tst_frmZoomOnScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void showsThePatternEnlarged();
    void showsThePatternThroughASimulation();
    void staysOnTopWithoutTitle();
    void jumpsAwayFromThePointer();

private:
    PatternWindow pattern_;
};

void tst_frmZoomOnScreen::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    pattern_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pattern_));
    const QPoint last = kPatternArea.bottomRight();
    const QRgb colour = patternColour(last);
    QTRY_COMPARE(ScreenReader::instance().pixelAt(last),
                 qRed(colour) + qGreen(colour) * 256 + qBlue(colour) * 65536);
}

void tst_frmZoomOnScreen::cleanupTestCase() {
    frmZoom::UnloadZoom();
}

void tst_frmZoomOnScreen::showsThePatternEnlarged() {
    const QPoint p = kPatternArea.topLeft() + QPoint(27, 31);
    QCursor::setPos(p);
    QTRY_COMPARE(pointer(), p);
    frmZoom* zoom = frmZoom::ShowZoom();
    QVERIFY(QTest::qWaitForWindowExposed(zoom));
    const QImage expected = tinqua::test::expectedZoom(p, patternColour);
    // The timer redraws on its own; wait until the screen shows the picture.
    QString difference;
    QTRY_VERIFY2(
        (difference = tinqua::test::firstDifference(clientOnScreen(*zoom), expected)).isEmpty(),
        qPrintable(difference));

    // The pointer moves one pixel: the picture follows.
    const QPoint q = p + QPoint(1, 0);
    QCursor::setPos(q);
    const QImage moved = tinqua::test::expectedZoom(q, patternColour);
    QTRY_VERIFY2(
        (difference = tinqua::test::firstDifference(clientOnScreen(*zoom), moved)).isEmpty(),
        qPrintable(difference));
}

// What the window system shows is the pattern as simulate() sees it; back
// to normal vision, the pattern itself again.
void tst_frmZoomOnScreen::showsThePatternThroughASimulation() {
    using tinqua::ColorVision::Deficiency;
    const QPoint p = kPatternArea.topLeft() + QPoint(20, 24);
    QCursor::setPos(p);
    QTRY_COMPARE(pointer(), p);
    frmZoom* zoom = frmZoom::ShowZoom();
    QVERIFY(QTest::qWaitForWindowExposed(zoom));
    const auto seen = [](QPoint at) {
        const QRgb c = patternColour(at);
        const tinqua::ColorRef s = tinqua::ColorVision::simulate(
            tinqua::makeColorRef(qRed(c), qGreen(c), qBlue(c)), Deficiency::Deuteranopia, 1.0);
        return qRgb(s & 0xFF, (s >> 8) & 0xFF, (s >> 16) & 0xFF);
    };
    frmZoom::setVision(Deficiency::Deuteranopia);
    const QImage filtered = tinqua::test::expectedZoom(p, seen);
    QString difference;
    QTRY_VERIFY2(
        (difference = tinqua::test::firstDifference(clientOnScreen(*zoom), filtered)).isEmpty(),
        qPrintable(difference));
    frmZoom::setVision(Deficiency::None);
    const QImage plain = tinqua::test::expectedZoom(p, patternColour);
    QTRY_VERIFY2(
        (difference = tinqua::test::firstDifference(clientOnScreen(*zoom), plain)).isEmpty(),
        qPrintable(difference));
}

void tst_frmZoomOnScreen::staysOnTopWithoutTitle() {
    frmZoom* zoom = frmZoom::ShowZoom();
    QVERIFY(QTest::qWaitForWindowExposed(zoom));
    QCOMPARE(zoom->frameGeometry().size(), QSize(135, 135));
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(zoom->winId()),
                 QStringLiteral("_NET_WM_STATE"), QStringLiteral("_NET_WM_WINDOW_TYPE")});
    QVERIFY(xprop.waitForFinished());
    const QString properties = QString::fromLocal8Bit(xprop.readAllStandardOutput());
    QVERIFY2(properties.contains(QStringLiteral("_NET_WM_STATE_ABOVE")), qPrintable(properties));
    // A window above the magnifier's place is still covered by it.
    QWidget other(nullptr, Qt::FramelessWindowHint);
    other.setStyleSheet(QStringLiteral("background: #ff00ff"));
    other.setGeometry(0, 0, 300, 300);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.raise();
    const QPoint clientOrigin = zoom->picZoom()->mapToGlobal(QPoint(0, 0));
    QTRY_COMPARE(ScreenReader::instance().pixelAt(QPoint(200, 200)), 0xFF00FF);
    QCOMPARE(ScreenReader::instance().pixelAt(clientOrigin), 0x808080);
}

void tst_frmZoomOnScreen::jumpsAwayFromThePointer() {
    frmZoom* zoom = frmZoom::ShowZoom();
    QVERIFY(QTest::qWaitForWindowExposed(zoom));
    QCOMPARE(zoom->pos(), QPoint(0, 0));
    // The first jump of the program goes to the bottom-right corner...
    QVERIFY(!frmZoom::AtTopLeftNext);
    QCursor::setPos(60, 60);
    QTRY_COMPARE(zoom->pos(), bottomRightCorner());
    const QPoint clientOrigin = bottomRightCorner() + QPoint(1, 1);
    QTRY_COMPARE(ScreenReader::instance().pixelAt(clientOrigin), 0x808080);
    // ... the next one back to the top-left.
    QCursor::setPos(bottomRightCorner() + QPoint(70, 70));
    QTRY_COMPARE(zoom->pos(), QPoint(0, 0));
    QTRY_COMPARE(ScreenReader::instance().pixelAt(QPoint(1, 1)), 0x808080);
}

QTEST_MAIN(tst_frmZoomOnScreen)
#include "tst_frmZoomOnScreen.moc"
