// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The drag tools from the keyboard: Space or Return on a focused tool picks
// the pixel under the pointer and commits it exactly as a drag ending there
// commits; a drag in progress and other keys are left alone.
#include "DragToolFixture.h"
#include "ScriptedScreenReader.h"
#include "sampling/DragToolKeys.h"
#include "sampling/frmZoom.h"

#include <QMouseEvent>
#include <QTest>

using tinqua::ColorRef;
using tinqua::platform::ScreenReader;
using tinqua::sampling::DragToolKeys;
using tinqua::sampling::DragTools;
using tinqua::sampling::frmZoom;
using tinqua::test::DragToolFixture;
using tinqua::test::ScriptedScreenReader;

namespace {

// R 18, G 52, B 86: hex 123456.
constexpr ColorRef kSample = 0x563412;

// fixture is declared before keys, so it exists when keys is built from its tools and pictures;
// the window is shown so key clicks reach the pictures.
struct KeyedTools {
    KeyedTools() : keys(*fixture.tools, fixture.controls.imgTarget, fixture.controls.imgCross) {
        fixture.show();
    }
    QLabel* picture(DragTools::Tool tool) {
        return tool == DragTools::Cross ? fixture.controls.imgCross : fixture.controls.imgTarget;
    }
    // Every event uses the same point, (-200, 150) in the picture, left of it, with the matching
    // screen point.
    void mouse(DragTools::Tool tool, QEvent::Type type, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
        QLabel* target = picture(tool);
        const QPointF local(-200, 150);
        QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }

    DragToolFixture fixture;
    DragToolKeys keys;
};

} // namespace

class tst_DragToolKeys : public QObject {
    Q_OBJECT

private slots:
    // The reader is installed once for the whole run and removed at the end, so nothing keeps
    // pointing at screen_.
    void initTestCase() { ScreenReader::setInstance(&screen_); }
    void cleanupTestCase() { ScreenReader::setInstance(nullptr); }
    void init() {
        // Assigning resets the pointer, the screen and the read count while keeping the address
        // installed above.
        screen_ = ScriptedScreenReader();
        screen_.colour = kSample;
    }
    // QTRY_VERIFY keeps handling events until the magnifier is gone, so the next test starts
    // without one.
    void cleanup() {
        frmZoom::UnloadZoom();
        QTRY_VERIFY(frmZoom::current() == nullptr);
    }

    void keyCommitsAsADragRelease_data();
    void keyCommitsAsADragRelease();
    void toolsTakeTheFocusByTab();
    void otherKeysAndDragsAreLeftAlone();
    void unreadablePixelCommitsNothing();

private:
    ScriptedScreenReader screen_;
};

void tst_DragToolKeys::keyCommitsAsADragRelease_data() {
    QTest::addColumn<DragTools::Tool>("tool");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<bool>("activeSync");
    QTest::newRow("target, Space") << DragTools::Target << int(Qt::Key_Space) << false << false;
    QTest::newRow("target, Return") << DragTools::Target << int(Qt::Key_Return) << false << false;
    QTest::newRow("cross, keypad Enter")
        << DragTools::Cross << int(Qt::Key_Enter) << false << false;
    QTest::newRow("CTRL copies the hex text")
        << DragTools::Target << int(Qt::Key_Space) << true << false;
    QTest::newRow("active sync") << DragTools::Cross << int(Qt::Key_Space) << false << true;
}

// A real drag on one fixture and a key on a fresh fixture with the same settings must give the
// same log, entry by entry; 5649426 is 0x563412 in decimal.
void tst_DragToolKeys::keyCommitsAsADragRelease() {
    QFETCH(DragTools::Tool, tool);
    QFETCH(int, key);
    QFETCH(bool, ctrl);
    QFETCH(bool, activeSync);

    KeyedTools dragged;
    dragged.fixture.tools->ShowPickerType(tool);
    dragged.fixture.controls.cbFullSync->setChecked(activeSync);
    dragged.fixture.host->ctrlDown = ctrl;
    dragged.mouse(tool, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    dragged.mouse(tool, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    dragged.mouse(tool, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    QVERIFY(dragged.fixture.log.contains("AddToHistory(5649426, R:18 G:52 B:86)"));

    KeyedTools keyed;
    keyed.fixture.tools->ShowPickerType(tool);
    keyed.fixture.controls.cbFullSync->setChecked(activeSync);
    keyed.fixture.host->ctrlDown = ctrl;
    QTest::keyClick(keyed.picture(tool), Qt::Key(key));
    QCOMPARE(keyed.fixture.log, dragged.fixture.log);
    // After the key no drag stays open, the target shape keeps its white and the picture keeps its
    // pixmap.
    QVERIFY(!keyed.fixture.tools->isDragging(tool));
    QCOMPARE(keyed.fixture.controls.shpTarget->palette().color(QPalette::Window),
             QColor(Qt::white));
    QCOMPARE(keyed.picture(tool)->pixmap().isNull(), false);
    // Both fixtures read from the shared screen_, so this counts the drag's reads and the key's
    // together.
    QCOMPARE(screen_.reads, 2);
}

void tst_DragToolKeys::toolsTakeTheFocusByTab() {
    KeyedTools keyed;
    QCOMPARE(keyed.fixture.controls.imgTarget->focusPolicy(), Qt::TabFocus);
    QCOMPARE(keyed.fixture.controls.imgCross->focusPolicy(), Qt::TabFocus);
    // The spare pictures below the window are stores, never controls.
    QCOMPARE(keyed.fixture.controls.imgDummy->focusPolicy(), Qt::NoFocus);
}

// Key_A commits nothing; the Space after it commits exactly once.
void tst_DragToolKeys::otherKeysAndDragsAreLeftAlone() {
    KeyedTools keyed;
    QTest::keyClick(keyed.picture(DragTools::Target), Qt::Key_A);
    QTest::keyClick(keyed.picture(DragTools::Target), Qt::Key_Space, Qt::NoModifier);
    QCOMPARE(keyed.fixture.log.filter("AddToHistory").size(), 1);

    // During a drag the keys belong to the drag: Space does not commit it.
    keyed.fixture.log.clear();
    // Press and move start a drag; a Space now must leave the drag running and add nothing to the
    // history.
    keyed.mouse(DragTools::Target, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    keyed.mouse(DragTools::Target, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    QTest::keyClick(keyed.picture(DragTools::Target), Qt::Key_Space);
    QVERIFY(keyed.fixture.tools->isDragging(DragTools::Target));
    QCOMPARE(keyed.fixture.log.filter("AddToHistory").size(), 0);
}

void tst_DragToolKeys::unreadablePixelCommitsNothing() {
    KeyedTools keyed;
    // (-5, -5) is outside the 1280 × 1024 screen, so the read fails: nothing is logged and the red
    // box keeps 255.
    screen_.pointer = QPoint(-5, -5);
    QTest::keyClick(keyed.picture(DragTools::Target), Qt::Key_Space);
    QCOMPARE(keyed.fixture.log, QStringList());
    QCOMPARE(keyed.fixture.controls.txtRed->text(), QStringLiteral("255"));
}

QTEST_MAIN(tst_DragToolKeys)
#include "tst_DragToolKeys.moc"
