// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The magnifier against a fake screen: its window, what a redraw shows, when
// the timer redraws, and when the window jumps away from the pointer. The
// timer is stopped and its ticks are run by hand.

#include "FakeScreenReader.h"
#include "ZoomExpectation.h"
#include "color/ColorVision.h"
#include "sampling/ZoomView.h"
#include "sampling/frmZoom.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

using tinqua::platform::ScreenReader;
using tinqua::sampling::frmZoom;
using tinqua::test::FakeScreenReader;

// Registers Deficiency so it can serve as the QTest data column in
// simulationFiltersThePictureOnly_data.
Q_DECLARE_METATYPE(tinqua::ColorVision::Deficiency)

namespace {

// The fake screen's colour at p. Each channel is masked to a byte, so colours repeat every 256
// pixels, but neighbouring pixels in a 14 × 14 neighbourhood always differ.
QRgb screenColour(QPoint p) {
    return qRgb(p.x() & 0xFF, p.y() & 0xFF, (p.x() * 7 + p.y() * 3) & 0xFF);
}

QImage makeScreen() {
    QImage image(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, screenColour(QPoint(x, y)));
    }
    return image;
}

// bottomRight() is inclusive, so subtracting kOuterSize - 1 puts the window's last pixel on the
// screen's last pixel.
QPoint bottomRightCorner() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return screen.bottomRight() - QPoint(frmZoom::kOuterSize - 1, frmZoom::kOuterSize - 1);
}

} // namespace

class tst_frmZoom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void loadsAsTopmostToolWindowInTheTopLeftCorner();
    void showIsSingleAndUnloadReleases();
    void redrawShowsTheNeighbourhoodEnlarged();
    void simulationFiltersThePictureOnly_data();
    void simulationFiltersThePictureOnly();
    void firstTickDraws();
    void stillPointerRedrawsEveryFifthTick();
    void movingPointerRedrawsEveryTick();
    void everyLoadDrawsAtOnce();
    void minimisedDoesNothing();
    void avoidPointer_data();
    void avoidPointer();
    void jumpsAlternateCorners();

private:
    // One tick of the timer, answering whether it redrew.
    bool tick();

    // Installed as the ScreenReader instance for the whole run. Tests move its pointer and inspect
    // its grab count and last grabbed rectangle.
    FakeScreenReader screen_{makeScreen()};
    // The QPointer turns null once the window is deleted, which lets cleanup and
    // showIsSingleAndUnloadReleases verify the deletion.
    QPointer<frmZoom> zoom_;
};

void tst_frmZoom::initTestCase() {
    ScreenReader::setInstance(&screen_);
}

void tst_frmZoom::cleanupTestCase() {
    ScreenReader::setInstance(nullptr);
}

// The pointer is placed before ShowZoom. Stopping the timer leaves tick() as the only source of
// timer callbacks, so counts are deterministic.
void tst_frmZoom::init() {
    screen_.pointer = QPoint(400, 300);
    zoom_ = frmZoom::ShowZoom();
    QVERIFY(zoom_);
    zoom_->tmrZoom()->stop();
}

void tst_frmZoom::cleanup() {
    frmZoom::UnloadZoom();
    // The window goes through a deferred delete, so posted DeferredDelete events are flushed
    // before checking that zoom_ and current() are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!zoom_);
    QVERIFY(!frmZoom::current());
}

// A tick counts as a redraw only if the fake screen was grabbed. A tick that just advances Elapsed
// or moves the window returns false.
bool tst_frmZoom::tick() {
    const int before = screen_.grabs;
    zoom_->tmrZoom_Timer();
    return screen_.grabs != before;
}

void tst_frmZoom::loadsAsTopmostToolWindowInTheTopLeftCorner() {
    QVERIFY(zoom_->isVisible());
    const Qt::WindowFlags flags = zoom_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(zoom_->windowTitle().isEmpty());
    QCOMPARE(zoom_->size(), QSize(135, 135));
    QCOMPARE(zoom_->pos(), QPoint(0, 0));
    // A one-pixel border on each side: 1 + 133 + 1 = 135, the window size above.
    QCOMPARE(zoom_->picZoom()->geometry(), QRect(1, 1, 133, 133));
    QCOMPARE(zoom_->viewImage().size(), QSize(133, 133));
    QCOMPARE(zoom_->ZoomFactor, 10.0f);
    // -100 is a pointer position no tick has drawn for, so the first tick of every load redraws
    // (see firstTickDraws and everyLoadDrawsAtOnce).
    QCOMPARE(zoom_->LastX, -100);
    // Restart the timer to see it is the 50 ms timer the load started.
    zoom_->tmrZoom()->start();
    QCOMPARE(zoom_->tmrZoom()->interval(), 50);
    QVERIFY(zoom_->tmrZoom()->isActive());
}

void tst_frmZoom::showIsSingleAndUnloadReleases() {
    QCOMPARE(frmZoom::ShowZoom(), zoom_.data());
    QCOMPARE(frmZoom::current(), zoom_.data());
    frmZoom::UnloadZoom();
    QVERIFY(!zoom_->tmrZoom()->isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!zoom_);
    QVERIFY(!frmZoom::current());
    // Closing the magnifier never ends the program.
    zoom_ = frmZoom::ShowZoom();
    QVERIFY(zoom_);
    QVERIFY(!zoom_->testAttribute(Qt::WA_QuitOnClose));
}

void tst_frmZoom::redrawShowsTheNeighbourhoodEnlarged() {
    const QPoint p(321, 234);
    zoom_->DrawZoom(p);
    // The grabbed square starts 6 before the pointer (321 - 6 = 315) and is 14 wide, as in
    // ZoomGeometry's standard view.
    QCOMPARE(screen_.lastGrab, QRect(p - QPoint(6, 6), QSize(14, 14)));
    const QString difference = tinqua::test::firstDifference(
        zoom_->viewImage(), tinqua::test::expectedZoom(p, screenColour));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_frmZoom::simulationFiltersThePictureOnly_data() {
    QTest::addColumn<tinqua::ColorVision::Deficiency>("vision");
    QTest::newRow("protanopia") << tinqua::ColorVision::Deficiency::Protanopia;
    QTest::newRow("deuteranopia") << tinqua::ColorVision::Deficiency::Deuteranopia;
    QTest::newRow("tritanopia") << tinqua::ColorVision::Deficiency::Tritanopia;
    QTest::newRow("achromatopsia") << tinqua::ColorVision::Deficiency::Achromatopsia;
}

// The enlarged pixels are the screen's as simulate() sees them; grid and
// marker stay as they are, and normal vision afterwards shows the screen again.
void tst_frmZoom::simulationFiltersThePictureOnly() {
    QFETCH(tinqua::ColorVision::Deficiency, vision);
    const QPoint p(321, 234);
    // The vision setting is static, so it is reset right after the draw. Otherwise it would leak
    // into later tests; the image checked is still the one drawn under the simulation.
    frmZoom::setVision(vision);
    zoom_->DrawZoom(p);
    frmZoom::setVision(tinqua::ColorVision::Deficiency::None);
    const auto seen = [vision](QPoint at) {
        const QRgb c = screenColour(at);
        const tinqua::ColorRef s = tinqua::ColorVision::simulate(
            tinqua::makeColorRef(qRed(c), qGreen(c), qBlue(c)), vision, 1.0);
        return qRgb(s & 0xFF, (s >> 8) & 0xFF, (s >> 16) & 0xFF);
    };
    QString difference =
        tinqua::test::firstDifference(zoom_->viewImage(), tinqua::test::expectedZoom(p, seen));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // The filtered picture must also differ from the plain one, proving each deficiency changes
    // these pixels.
    QVERIFY(!tinqua::test::firstDifference(zoom_->viewImage(),
                                           tinqua::test::expectedZoom(p, screenColour))
                 .isEmpty());
    zoom_->DrawZoom(p);
    difference = tinqua::test::firstDifference(zoom_->viewImage(),
                                               tinqua::test::expectedZoom(p, screenColour));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_frmZoom::firstTickDraws() {
    QVERIFY(tick());
    QCOMPARE(zoom_->LastX, 400);
    QCOMPARE(frmZoom::LastY, 300);
    QCOMPARE(frmZoom::Elapsed, 0);
}

// With the pointer still, each tick adds 50 to Elapsed. Ticks at 50, 100, 150 and 200 skip
// drawing, and the fifth tick redraws and resets Elapsed to 0.
void tst_frmZoom::stillPointerRedrawsEveryFifthTick() {
    QVERIFY(tick());
    for (int round = 0; round < 2; ++round) {
        for (int i = 1; i <= 4; ++i) {
            QVERIFY2(!tick(), qPrintable(QStringLiteral("tick %1 redrew").arg(i)));
            QCOMPARE(frmZoom::Elapsed, 50 * i);
        }
        QVERIFY(tick());
        QCOMPARE(frmZoom::Elapsed, 0);
    }
}

void tst_frmZoom::movingPointerRedrawsEveryTick() {
    QVERIFY(tick());
    for (int i = 1; i <= 6; ++i) {
        // Odd i moves (1, 0) and even i moves (0, 1), so every tick sees a new position.
        screen_.pointer += QPoint(i % 2, 1 - i % 2); // one pixel, alternately right and down
        QVERIFY(tick());
        QCOMPARE(frmZoom::Elapsed, 0);
    }
    // A pixel in the view's corner shows the new neighbourhood.
    const QPoint p = screen_.pointer;
    // View pixel (5, 5) lies in the first 10 × 10 block, which enlarges the source pixel 6 up and
    // 6 left of the pointer.
    QCOMPARE(zoom_->viewImage().pixel(5, 5), screenColour(p - QPoint(6, 6)));
}

void tst_frmZoom::everyLoadDrawsAtOnce() {
    QVERIFY(tick());
    QCOMPARE(frmZoom::Elapsed, 0);
    frmZoom::UnloadZoom();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    zoom_ = frmZoom::ShowZoom();
    zoom_->tmrZoom()->stop();
    // The pointer has not moved and only 50 ms pass, yet the new showing draws.
    QCOMPARE(zoom_->LastX, -100);
    QVERIFY(tick());
}

// While minimised, ticks neither grab nor count: Elapsed stays 0 and LastX keeps 400 though the
// pointer moved.
void tst_frmZoom::minimisedDoesNothing() {
    QVERIFY(tick());
    zoom_->showMinimized();
    QTRY_VERIFY(zoom_->isMinimized());
    screen_.pointer += QPoint(5, 5);
    for (int i = 0; i < 6; ++i)
        QVERIFY(!tick());
    QCOMPARE(frmZoom::Elapsed, 0);
    QCOMPARE(zoom_->LastX, 400);
}

// Offsets are from the client origin at global (1, 1). The rows jump for offsets 1 through 134 on
// both axes, but not when either axis is 0, -1 or 135.
void tst_frmZoom::avoidPointer_data() {
    QTest::addColumn<QPoint>("client");
    QTest::addColumn<bool>("jumps");
    QTest::newRow("client column 0") << QPoint(0, 50) << false;
    QTest::newRow("client row 0") << QPoint(50, 0) << false;
    QTest::newRow("left border") << QPoint(-1, 50) << false;
    QTest::newRow("first client pixel") << QPoint(1, 1) << true;
    QTest::newRow("middle") << QPoint(66, 66) << true;
    QTest::newRow("last client pixel") << QPoint(132, 132) << true;
    QTest::newRow("right and bottom border (2010 twips)") << QPoint(134, 134) << true;
    QTest::newRow("2025 twips to the right") << QPoint(135, 50) << false;
    QTest::newRow("2025 twips down") << QPoint(50, 135) << false;
    QTest::newRow("far away") << QPoint(600, 400) << false;
}

void tst_frmZoom::avoidPointer() {
    QFETCH(QPoint, client);
    QFETCH(bool, jumps);
    // AtTopLeftNext is static and outlives windows, so it is reset for each row: the first jump
    // then goes to the bottom-right corner and sets it.
    frmZoom::AtTopLeftNext = false;
    const QPoint clientOrigin = zoom_->picZoom()->mapToGlobal(QPoint(0, 0));
    QCOMPARE(clientOrigin, QPoint(1, 1));
    zoom_->AvoidPointer(clientOrigin + client);
    QCOMPARE(zoom_->pos(), jumps ? bottomRightCorner() : QPoint(0, 0));
    QCOMPARE(frmZoom::AtTopLeftNext, jumps);
    QVERIFY(zoom_->isVisible());
}

// The jumps alternate: pointer (20, 30) over the top-left window sends it bottom-right. Pointer
// over that corner sends it back, and (41, 41) sends it bottom-right again.
void tst_frmZoom::jumpsAlternateCorners() {
    frmZoom::AtTopLeftNext = false;
    QVERIFY(tick());
    screen_.pointer = QPoint(20, 30);
    QVERIFY(tick());
    QCOMPARE(zoom_->pos(), bottomRightCorner());
    // The redraw after the jump reads round the pointer as usual.
    QCOMPARE(screen_.lastGrab.topLeft(), QPoint(14, 24));
    screen_.pointer = bottomRightCorner() + QPoint(40, 40);
    QVERIFY(tick());
    QCOMPARE(zoom_->pos(), QPoint(0, 0));
    screen_.pointer = QPoint(41, 41);
    QVERIFY(tick());
    QCOMPARE(zoom_->pos(), bottomRightCorner());
    // The corner to come outlives the window.
    frmZoom::UnloadZoom();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The last jump went bottom-right, so the static flag still points at the top-left after the
    // window is gone.
    QVERIFY(frmZoom::AtTopLeftNext);
    zoom_ = frmZoom::ShowZoom();
    zoom_->tmrZoom()->stop();
    // A fresh window always opens at the top-left; the flag only decides where the next jump goes.
    // Here that jump leaves it at (0, 0) and clears the flag.
    QCOMPARE(zoom_->pos(), QPoint(0, 0));
    QVERIFY(tick()); // pointer (41, 41) is over it again
    QCOMPARE(zoom_->pos(), QPoint(0, 0));
    QVERIFY(!frmZoom::AtTopLeftNext);
}

QTEST_MAIN(tst_frmZoom)
#include "tst_frmZoom.moc"
