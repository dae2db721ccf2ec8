// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// A field drag on a real X server: from the first move until the release the
// real pointer cannot leave the field, and afterwards it moves freely.
#include "PickerFixture.h"
#include "platform/PointerConfinement.h"
#include "platform/ScreenReader.h"
#include "support/X11Input.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>

using namespace tinqua;
using namespace tinqua::picker;
using tinqua::platform::ScreenReader;
using tinqua::test::PickerWindow;

using tinqua::test::movePointerTo;
using tinqua::test::pointer;
using tinqua::test::xdotool;

class tst_PickerFieldConfinement : public QObject {
    Q_OBJECT

private slots:
    void fieldDragKeepsThePointerInTheField();
};

void tst_PickerFieldConfinement::fieldDragKeepsThePointerInTheField() {
    // The test moves the real pointer through X, so it runs only on the xcb platform.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    PickerWindow window;
    window.move(60, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The field's on-screen rectangle starts at window pixel (10, 10). Its right() and bottom()
    // are its last pixels, 255 past the left and top edges.
    const QRect field(window.mapToGlobal(QPoint(10, 10)), QSize(256, 256));

    QVERIFY(movePointerTo(field.topLeft() + QPoint(90, 90)));
    QTRY_COMPARE(pointer(), field.topLeft() + QPoint(90, 90));
    // Pressing at field offset 90 puts the circle at x 10 + 90 = 100.
    QVERIFY(xdotool({"mousedown", "1"}));
    QTRY_VERIFY(window.picker->pointer().FieldDragging());
    QTRY_COMPARE(window.picker->state().FieldMarkerX, 100);

    // The first move sets the confinement; the pointer is held inside from then on.
    QVERIFY(movePointerTo(field.topLeft() + QPoint(120, 80)));
    QTRY_COMPARE(window.picker->state().FieldMarkerX, 130);
    QTRY_VERIFY(platform::PointerConfinement::isActive());
    // A move far to the right and above is held at the field's top right pixel, and the circle
    // follows to (265, 10).
    QVERIFY(movePointerTo(QPoint(field.right() + 300, field.top() - 30)));
    QTRY_COMPARE(pointer(), QPoint(field.right(), field.top()));
    QTRY_COMPARE(QPoint(window.picker->state().FieldMarkerX, window.picker->state().FieldMarkerY),
                 QPoint(265, 10));
    QVERIFY(movePointerTo(QPoint(0, field.bottom() + 200)));
    QTRY_COMPARE(pointer(), QPoint(field.left(), field.bottom()));
    QTRY_COMPARE(QPoint(window.picker->state().FieldMarkerX, window.picker->state().FieldMarkerY),
                 QPoint(10, 265));

    QVERIFY(xdotool({"mouseup", "1"}));
    QTRY_VERIFY(!window.picker->pointer().FieldDragging());
    // The release ends the confinement at once. A move well outside the field and one to a screen
    // corner both reach their targets.
    QVERIFY(!platform::PointerConfinement::isActive());
    const QPoint far(field.right() + 150, field.bottom() + 100);
    QVERIFY(movePointerTo(far));
    QTRY_COMPARE(pointer(), far);
    QVERIFY(movePointerTo(QPoint(2, 3)));
    QTRY_COMPARE(pointer(), QPoint(2, 3));
    // The arrow shape is back after the drag.
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
}

QTEST_MAIN(tst_PickerFieldConfinement)
#include "tst_PickerFieldConfinement.moc"
