// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The main window's scheme row against a stand-in main window.

#include "FakeSchemeWindow.h"
#include "scheme/frmColorScheme.h"
#include "widgets/SwatchColor.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using tinqua::ColorRef;
using tinqua::makeColorRef;
using tinqua::scheme::frmColorScheme;
using tinqua::scheme::SchemeRow;
using tinqua::test::FakeWindow;
using tinqua::widgets::swatchColor;

namespace {

// Black and white as ColorRef values, used in the expected swatch colours of the scheme of black.
constexpr ColorRef kBlack = 0;
constexpr ColorRef kWhite = 0xFFFFFF;

// Sends the event synchronously, so a move can carry a held-button state that differs from the
// button that changed, and a drag check can run right after it.
void sendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Only visible scheme windows count, so a window that was closed but not yet deleted is left out.
QList<frmColorScheme*> openSchemeWindows() {
    QList<frmColorScheme*> result;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<frmColorScheme*>(widget); window && window->isVisible())
            result << window;
    }
    return result;
}

} // namespace

class tst_SchemeRow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsTheSchemeOfBlack();
    void doubleClickSelectsTheSwatchColour_data();
    void doubleClickSelectsTheSwatchColour();
    void otherButtonsDoNotSelect();
    void schemeButtonTogglesTheHeight_data();
    void schemeButtonTogglesTheHeight();
    void launchOpensIndependentTopmostWindows();
    void draggingASwatchStartsAColourDrag();
    void swatchPressesStayOffTheWindow();

private:
    std::unique_ptr<FakeWindow> window_;
    // Records each drag-starter call as source widget and colour instead of running a real drag
    // loop, which would block the test.
    QList<std::pair<QWidget*, ColorRef>> drags_;
};

void tst_SchemeRow::init() {
    window_ = std::make_unique<FakeWindow>();
    // The drag starter must be replaced before any press reaches a swatch, otherwise a move could
    // start a real drag.
    window_->row->setDragStarter([this](QWidget* source, ColorRef color) {
        drags_.append({source, color});
    });
    drags_.clear();
    window_->show();
    // Mouse events are sent only after the window is mapped, so the swatches have their final
    // geometry.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void tst_SchemeRow::cleanup() {
    for (frmColorScheme* window : openSchemeWindows())
        window->close();
    // Flushing deferred deletes makes the closed windows actually go away before the next test
    // counts open windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window_.reset();
}

void tst_SchemeRow::showsTheSchemeOfBlack() {
    // Showing another colour first makes sure the black scheme is really painted and not left over
    // from an earlier state.
    window_->row->ShowColorScheme(makeColorRef(1, 2, 3));
    window_->row->ShowColorScheme(kBlack);
    const ColorRef expected[8] = {
        kBlack, kBlack, makeColorRef(125, 125, 125), kBlack, makeColorRef(130, 130, 130), kWhite,
        kWhite, kWhite};
    for (int i = 0; i < 8; ++i) {
        // Without autoFillBackground, the palette colour set on the label would not be drawn.
        QVERIFY(window_->swatch(i)->autoFillBackground());
        QCOMPARE(swatchColor(window_->swatch(i)), expected[i]);
    }
}

void tst_SchemeRow::doubleClickSelectsTheSwatchColour_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<ColorRef>("selected");
    QTest::addColumn<ColorRef>("swatch7After");
    const ColorRef color = makeColorRef(200, 100, 20);
    // The inverse is 255 minus each channel: 255-200=55, 255-100=155, 255-20=235.
    const ColorRef inverse = makeColorRef(55, 155, 235);
    QTest::newRow("swatch 0 keeps the color") << 0 << color << inverse;
    // The row is recomputed around the inverse, whose inverse is the old colour.
    QTest::newRow("swatch 7 selects the inverse") << 7 << inverse << color;
    // Swatch 2 adds 125 to each channel and clamps: 200+125 gives 255, 100+125=225, 20+125=145;
    // the new swatch 7 is its inverse, 0,30,110.
    QTest::newRow("swatch 2 selects the lighter color")
        << 2 << makeColorRef(255, 225, 145) << makeColorRef(0, 30, 110);
}

void tst_SchemeRow::doubleClickSelectsTheSwatchColour() {
    QFETCH(int, index);
    QFETCH(ColorRef, selected);
    QFETCH(ColorRef, swatch7After);
    // The row is set up through the host's SetColor, and the record is then cleared, so only the
    // double click's call is checked.
    window_->SetColor(makeColorRef(200, 100, 20));
    window_->setColorCalls.clear();
    QTest::mouseDClick(window_->swatch(index), Qt::LeftButton);
    // Exactly one SetColor call is expected, even though mouseDClick also delivers a press and a
    // release.
    QCOMPARE(window_->setColorCalls, QList<ColorRef>{selected});
    // Swatch 0 follows the selection because the host's SetColor repaints the row around the
    // chosen colour.
    QCOMPARE(swatchColor(window_->swatch(0)), selected);
    QCOMPARE(swatchColor(window_->swatch(7)), swatch7After);
    // A double click without movement must not count as a drag.
    QVERIFY(drags_.isEmpty());
}

void tst_SchemeRow::otherButtonsDoNotSelect() {
    window_->row->ShowColorScheme(kBlack);
    // A right double click and a plain left click must each leave the selection alone.
    QTest::mouseDClick(window_->swatch(7), Qt::RightButton);
    QTest::mouseClick(window_->swatch(7), Qt::LeftButton);
    QVERIFY(window_->setColorCalls.isEmpty());
}

void tst_SchemeRow::schemeButtonTogglesTheHeight_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    // The button toggles between 4925 and 5865 twips; any other height, larger or smaller, falls
    // back to 4925.
    QTest::newRow("short opens") << 4925 << 5865;
    QTest::newRow("tall closes") << 5865 << 4925;
    // A height the system chose collapses the row.
    QTest::newRow("other collapses") << 6000 << 4925;
    QTest::newRow("smaller collapses") << 4000 << 4925;
}

void tst_SchemeRow::schemeButtonTogglesTheHeight() {
    QFETCH(int, before);
    QFETCH(int, after);
    window_->height = before;
    // The click goes to the row's handler, which reads and writes the height through the host's
    // outerHeightTwips and setOuterHeightTwips.
    QTest::mouseClick(window_->controls.cmdColorScheme, Qt::LeftButton);
    QCOMPARE(window_->height, after);
}

void tst_SchemeRow::launchOpensIndependentTopmostWindows() {
    const ColorRef first = makeColorRef(10, 20, 30);
    const ColorRef second = makeColorRef(250, 0, 128);
    window_->SetColor(first);
    // Each launch uses the colour that is selected at the moment of the click, so the two windows
    // get different colours.
    QTest::mouseClick(window_->controls.cmdLaunch, Qt::LeftButton);
    window_->SetColor(second);
    QTest::mouseClick(window_->controls.cmdLaunch, Qt::LeftButton);

    QCOMPARE(window_->launched.size(), 2);
    QPointer<frmColorScheme> a = window_->launched[0];
    QPointer<frmColorScheme> b = window_->launched[1];
    // QPointer tracks whether each window is still alive, and a != b shows that a second launch
    // opened a new window and did not reuse the first.
    QVERIFY(a && b && a != b);
    QCOMPARE(openSchemeWindows().size(), 2);
    for (frmColorScheme* window : {a.data(), b.data()}) {
        QVERIFY(window->isVisible());
        QVERIFY(window->isWindow());
        // Without a parent widget, each scheme window is a top-level window of its own.
        QVERIFY(!window->parentWidget());
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
    // Each keeps the colour it was opened for.
    QCOMPARE(a->SchemeColor, first);
    QCOMPARE(swatchColor(a->picScheme(0)), first);
    QCOMPARE(b->SchemeColor, second);
    QCOMPARE(swatchColor(b->picScheme(0)), second);

    // Closing a window and flushing deferred deletes destroys it, which sets its QPointer to null.
    a->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!a);
    QVERIFY(b && b->isVisible());
    // The other window stays open and keeps its own colour after the first one is destroyed.
    QCOMPARE(openSchemeWindows(), QList<frmColorScheme*>{b.data()});
    QCOMPARE(swatchColor(b->picScheme(0)), second);
}

void tst_SchemeRow::draggingASwatchStartsAColourDrag() {
    window_->row->ShowColorScheme(kBlack);
    QLabel* swatch = window_->swatch(2);
    const QPoint start(10, 10);
    // The drag threshold comes from the platform, so the moves below are measured against it and
    // not against a fixed number of pixels.
    const int distance = QApplication::startDragDistance();

    sendMouse(swatch, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // A move one pixel short of the threshold starts nothing; a move of exactly the threshold
    // starts the drag. With a distance of 10, a move of 9 does nothing and a move of 10 drags.
    sendMouse(swatch, QEvent::MouseMove, start + QPoint(distance - 1, 0), Qt::NoButton,
              Qt::LeftButton);
    QVERIFY(drags_.isEmpty());
    sendMouse(swatch, QEvent::MouseMove, start + QPoint(distance, 0), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(drags_.size(), 1);
    QCOMPARE(drags_[0].first, swatch);
    // Swatch 2 of black's scheme is grey 125, because it adds 125 to each channel of 0.
    QCOMPARE(drags_[0].second, makeColorRef(125, 125, 125));
    // One drag per press.
    sendMouse(swatch, QEvent::MouseMove, start + QPoint(3 * distance, 0), Qt::NoButton,
              Qt::LeftButton);
    // Moving further while the same press is held must not start a second drag.
    QCOMPARE(drags_.size(), 1);
    sendMouse(swatch, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);

    // Moving without the left button held drags nothing.
    sendMouse(swatch, QEvent::MouseButtonPress, start, Qt::RightButton, Qt::RightButton);
    sendMouse(swatch, QEvent::MouseMove, start + QPoint(3 * distance, 0), Qt::NoButton,
              Qt::RightButton);
    sendMouse(swatch, QEvent::MouseButtonRelease, start, Qt::RightButton, Qt::NoButton);
    sendMouse(swatch, QEvent::MouseMove, start + QPoint(3 * distance, 0), Qt::NoButton,
              Qt::NoButton);
    QCOMPARE(drags_.size(), 1);
}

void tst_SchemeRow::swatchPressesStayOffTheWindow() {
    // The main window's own press handling (the picker) must not see them.
    QTest::mouseClick(window_->swatch(4), Qt::LeftButton);
    QTest::mouseClick(window_->swatch(4), Qt::RightButton);
    QCOMPARE(window_->windowPresses, 0);
    // A click at 5,5 lands on the window itself, away from the controls, and shows that the
    // counter does count presses.
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(window_->windowPresses, 1);
}

QTEST_MAIN(tst_SchemeRow)
#include "tst_SchemeRow.moc"
