// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Arrow keys move the real pointer of an X server by device pixels.

#include "platform/PointerNudge.h"
#include "platform/ScreenCoordinates.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTest>

using tinqua::platform::nudgePointer;
using tinqua::platform::nudgeStep;
using tinqua::platform::toDevicePixels;

// Checks two things separately: nudgeStep, which only maps a key and modifiers to an offset, and
// nudgePointer, which actually moves the system pointer.
class tst_PointerNudge : public QObject {
    Q_OBJECT
private slots:
    void arrowsStepByOneOrTen_data();
    void arrowsStepByOneOrTen();
    void otherKeysDoNotMove();
    void stepLandsOnTheRealPointer();
};

// Each row pairs an arrow key and the Shift state with the expected offset. Shift makes the unit
// step ten, and y grows downwards, so Up gives a negative y.
void tst_PointerNudge::arrowsStepByOneOrTen_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPoint>("step");
    QTest::newRow("left") << int(Qt::Key_Left) << false << QPoint(-1, 0);
    QTest::newRow("right") << int(Qt::Key_Right) << false << QPoint(1, 0);
    QTest::newRow("up") << int(Qt::Key_Up) << false << QPoint(0, -1);
    QTest::newRow("down") << int(Qt::Key_Down) << false << QPoint(0, 1);
    QTest::newRow("shift left") << int(Qt::Key_Left) << true << QPoint(-10, 0);
    QTest::newRow("shift down") << int(Qt::Key_Down) << true << QPoint(0, 10);
}

void tst_PointerNudge::arrowsStepByOneOrTen() {
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QPoint, step);
    // For the "shift left" row this is ShiftModifier, and the expected step is QPoint(-10, 0).
    const auto modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
    QCOMPARE(nudgeStep(key, modifiers), std::optional<QPoint>(step));
    // Other modifiers held with the arrow do not change the step.
    QCOMPARE(nudgeStep(key, modifiers | Qt::KeypadModifier), std::optional<QPoint>(step));
}

// Return, Space, Escape and a letter all give an empty optional, not a zero offset, so a caller
// can tell "not a nudge key" from "no movement".
void tst_PointerNudge::otherKeysDoNotMove() {
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Space), int(Qt::Key_Escape), int(Qt::Key_A)})
        QVERIFY(!nudgeStep(key, Qt::NoModifier).has_value());
}

// The pointer is placed in logical coordinates and waited on with QTRY, because setPos may take
// effect only later. The later comparisons are in device pixels, because nudgePointer moves by
// device pixels.
void tst_PointerNudge::stepLandsOnTheRealPointer() {
    QCursor::setPos(200, 200);
    QTRY_COMPARE(QCursor::pos(), QPoint(200, 200));
    const QPoint start = toDevicePixels(QCursor::pos());
    QVERIFY(nudgePointer({1, 0}));
    QTRY_COMPARE(toDevicePixels(QCursor::pos()), start + QPoint(1, 0));
    // Each nudge moves from where the pointer is now: (1, 0) and then (0, -10) add up to start +
    // (1, -10).
    QVERIFY(nudgePointer({0, -10}));
    QTRY_COMPARE(toDevicePixels(QCursor::pos()), start + QPoint(1, -10));
}

QTEST_MAIN(tst_PointerNudge)
#include "tst_PointerNudge.moc"
