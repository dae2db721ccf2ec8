// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The Contrast window's target tools on a real X server with a window
// manager: the pointer, driven through the X server, presses on a target,
// carries it onto a window of a known colour and releases it or presses
// Escape. Read through the real screen.

#include "contrast/frmContrast.h"
#include "platform/ScreenReader.h"
#include "sampling/ToolPictures.h"
#include "sampling/frmZoom.h"
#include "support/X11Input.h"

#include <QLabel>
#include <QTest>

using tinqua::ColorRef;
using tinqua::makeColorRef;
using tinqua::contrast::frmContrast;
using tinqua::platform::ScreenReader;
using tinqua::sampling::frmZoom;
using tinqua::test::movePointerTo;
using tinqua::test::xdotool;

namespace {

// Fixed screen rectangle of the window with the known colour, which the drags aim at.
const QRect kColourArea(700, 500, 120, 120);
// The same channels that ColourWindow paints with.
constexpr ColorRef kKnown = makeColorRef(0x12, 0x34, 0x56);
constexpr ColorRef kBlack = makeColorRef(0, 0, 0);
constexpr ColorRef kWhite = makeColorRef(255, 255, 255);

// Frameless and bypassing the window manager, so the window sits at exactly kColourArea and is
// filled with kKnown from its palette.
class ColourWindow : public QWidget {
public:
    ColourWindow() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint) {
        setGeometry(kColourArea);
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
        setPalette(palette);
    }
};

// True only while a magnifier exists and is visible, since frmZoom::current() may be null.
bool magnifierOpen() {
    const frmZoom* zoom = frmZoom::current();
    return zoom && zoom->isVisible();
}

} // namespace

// Drives the real pointer through the X server with xdotool and reads colours from the screen, so
// it needs the xcb platform.
class tst_frmContrastDrag : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dragSetsTheSideLiveAndReleaseCommits_data();
    void dragSetsTheSideLiveAndReleaseCommits();
    void escapeGivesTheColorBack_data();
    void escapeGivesTheColorBack();
    void clickWithoutMoveChangesNothing();
    void closingDuringADragClosesTheMagnifier();

private:
    // Finds imgTargetForeground or imgTargetBackground.
    QLabel* target(const QString& side) const {
        return window_->findChild<QLabel*>(QStringLiteral("imgTarget") + side);
    }
    // Any side other than "Foreground" reads the background.
    ColorRef color(const QString& side) const {
        return side == QLatin1String("Foreground") ? window_->foreground() : window_->background();
    }
    QString summary() const { return window_->findChild<QLabel*>("lblSummary")->text(); }
    QPoint centreOf(const QLabel* picture) const {
        return picture->mapToGlobal(picture->rect().center());
    }
    void pressOn(const QLabel* picture);
    void dragOntoTheKnownColour(const QString& side);

    // The known-colour window lives as long as the test object, while window_ is made anew in init
    // and deleted in cleanup.
    ColourWindow colour_;
    frmContrast* window_ = nullptr;
};

void tst_frmContrastDrag::initTestCase() {
    // The X11 input and the screen reading only work on the xcb platform.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    colour_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&colour_));
    // Waits until the screen itself shows kKnown at the area's corner, so later drags sample that
    // window rather than whatever was there before.
    QTRY_COMPARE(ScreenReader::instance().pixelAt(kColourArea.topLeft()), kKnown);
}

void tst_frmContrastDrag::init() {
    window_ = new frmContrast;
    // Black on white, 21 to 1, is the starting state that the escape tests expect to get back.
    window_->setForeground(kBlack);
    window_->setBackground(kWhite);
    window_->move(150, 150);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    window_->activateWindow();
    QTRY_VERIFY(window_->isActiveWindow());
}

void tst_frmContrastDrag::cleanup() {
    // Releases the button in case a test failed during a drag, so the next test does not start
    // with it held.
    xdotool({"mouseup", "1"});
    delete window_;
    // UnloadZoom closes the magnifier, and the wait makes sure it is gone before the next test
    // begins.
    frmZoom::UnloadZoom();
    QTRY_VERIFY(frmZoom::current() == nullptr);
}

void tst_frmContrastDrag::pressOn(const QLabel* picture) {
    QVERIFY(movePointerTo(centreOf(picture)));
    // Waits until Qt has seen the pointer arrive at the target.
    QTRY_COMPARE(QCursor::pos(), centreOf(picture));
    // The window manager may still be placing the window: the press must
    // land on the target.
    QTRY_VERIFY(picture->underMouse());
    QVERIFY(xdotool({"mousedown", "1"}));
    // A press on a target opens the magnifier.
    QTRY_VERIFY(magnifierOpen());
}

void tst_frmContrastDrag::dragOntoTheKnownColour(const QString& side) {
    QLabel* picture = target(side);
    QVERIFY(picture);
    QVERIFY(!picture->pixmap().isNull());
    pressOn(picture);
    // A small move of 6, 6 after the press starts the drag.
    QVERIFY(movePointerTo(centreOf(picture) + QPoint(6, 6)));
    // The pointer carries the target; its place in the window is empty.
    QTRY_VERIFY(picture->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(picture->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(picture->cursor().hotSpot(), tinqua::sampling::kTargetToolHotSpot);
    QVERIFY(picture->pixmap().isNull());
    QVERIFY(movePointerTo(QPoint(500, 400)));
    QVERIFY(movePointerTo(kColourArea.topLeft() + QPoint(10, 10)));
    // The side's colour follows the screen under the pointer while the button is still held.
    QTRY_COMPARE(color(side), kKnown);
    QVERIFY(magnifierOpen());
}

void tst_frmContrastDrag::dragSetsTheSideLiveAndReleaseCommits_data() {
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("line"); // the dragged side's line
    // #123456 on white gives 12.71 to 1, and black on #123456 gives 1.65 to 1.
    QTest::newRow("foreground") << "Foreground"
                                << "12.71 to 1, passes AAA for normal text"
                                << "Foreground: #123456";
    QTest::newRow("background") << "Background"
                                << "1.65 to 1, fails AA for normal text"
                                << "Background: #123456";
}

void tst_frmContrastDrag::dragSetsTheSideLiveAndReleaseCommits() {
    QFETCH(QString, side);
    QFETCH(QString, summary);
    QFETCH(QString, line);
    dragOntoTheKnownColour(side);
    // The figures follow while the button is still held.
    QCOMPARE(this->summary(), summary);
    QVERIFY(window_->findChild<QLabel*>("lbl" + side)->text().startsWith(line));

    // Releasing the button commits the colour and closes the magnifier.
    QVERIFY(xdotool({"mouseup", "1"}));
    QTRY_VERIFY(!magnifierOpen());
    QLabel* picture = target(side);
    QVERIFY(!picture->testAttribute(Qt::WA_SetCursor));
    QVERIFY(!picture->pixmap().isNull());
    QCOMPARE(color(side), kKnown);
    QCOMPARE(this->summary(), summary);
    // The other side is as it was.
    QCOMPARE(side == "Foreground" ? window_->background() : window_->foreground(),
             side == "Foreground" ? kWhite : kBlack);
}

void tst_frmContrastDrag::escapeGivesTheColorBack_data() {
    QTest::addColumn<QString>("side");
    QTest::addColumn<int>("before");
    // Colours go through an int column, so the row stores them as ints.
    QTest::newRow("foreground") << "Foreground" << int(kBlack);
    QTest::newRow("background") << "Background" << int(kWhite);
}

void tst_frmContrastDrag::escapeGivesTheColorBack() {
    QFETCH(QString, side);
    QFETCH(int, before);
    dragOntoTheKnownColour(side);

    QVERIFY(xdotool({"key", "Escape"}));
    QTRY_COMPARE(color(side), ColorRef(before));
    // With both sides back, the summary returns to black on white's 21 to 1.
    QCOMPARE(summary(), QStringLiteral("21.00 to 1, passes AAA for normal text"));
    QTRY_VERIFY(!magnifierOpen());
    QLabel* picture = target(side);
    QVERIFY(!picture->testAttribute(Qt::WA_SetCursor));
    QVERIFY(!picture->pixmap().isNull());

    // The release and further moves after it change nothing.
    QVERIFY(movePointerTo(kColourArea.center()));
    QVERIFY(xdotool({"mouseup", "1"}));
    // The 200 ms wait gives any late effect of the release time to show before the check.
    QTest::qWait(200);
    QCOMPARE(color(side), ColorRef(before));
    QVERIFY(!magnifierOpen());
}

// A press and release without movement opens the magnifier and closes it again, but sets no colour
// and leaves no cursor on the target.
void tst_frmContrastDrag::clickWithoutMoveChangesNothing() {
    QLabel* picture = target("Foreground");
    pressOn(picture);
    QVERIFY(xdotool({"mouseup", "1"}));
    QTRY_VERIFY(!magnifierOpen());
    QCOMPARE(window_->foreground(), kBlack);
    QVERIFY(!picture->testAttribute(Qt::WA_SetCursor));
}

void tst_frmContrastDrag::closingDuringADragClosesTheMagnifier() {
    dragOntoTheKnownColour("Foreground");
    // Deleting the window during a drag must close the magnifier. window_ is set to null so that
    // cleanup deletes nothing.
    delete window_;
    window_ = nullptr;
    QTRY_VERIFY(!magnifierOpen());
}

QTEST_MAIN(tst_frmContrastDrag)
#include "tst_frmContrastDrag.moc"
