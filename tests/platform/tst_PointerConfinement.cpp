// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Confinement of the real pointer on an X server: absolute moves (XTest via
// xdotool) and warps (QCursor::setPos) stay inside, the confined window keeps
// getting the drag's events, and after release the pointer is free again.

#include "platform/PointerConfinement.h"
#include "platform/ScreenReader.h"
#include "support/X11Input.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

using tinqua::platform::PointerConfinement;
using tinqua::platform::ScreenReader;

using tinqua::test::movePointerTo;
using tinqua::test::pointer;
using tinqua::test::xdotool;

namespace {

// A plain window recording the pointer events it receives.
class FieldWindow : public QWidget {
public:
    // Frameless and bypassing the window manager, the window lies exactly at (100, 100) with no
    // decoration shifting it, which the global coordinates of kField rely on.
    FieldWindow() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint) {
        setGeometry(100, 100, 300, 300);
    }
    QList<QPoint> moves; // global positions of moves with the left button held
    int releases = 0;

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        // Only moves with exactly the left button held are recorded, that is, drag moves.
        if (event->buttons() == Qt::LeftButton)
            moves.append(event->globalPosition().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

// The field of the colour picker: 256 x 256 from client (10, 10).
const QRect kField(110, 110, 256, 256);

} // namespace

class tst_PointerConfinement : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void holdsAgainstMovesOut_data();
    void holdsAgainstMovesOut();
    void movesInsideAreFree();
    void confiningAgainMovesTheLimits();
    void releaseFreesThePointer();
    void dragKeepsItsEvents();

private:
    // Shown once in initTestCase and shared by all tests, so dragKeepsItsEvents clears its records
    // before use.
    FieldWindow window_;
};

void tst_PointerConfinement::initTestCase() {
    // Confinement and xdotool act on an X server, so any other platform fails here instead of
    // giving misleading results.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    window_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window_));
}

// Runs after every test, so no confinement carries into the next; release is called even when a
// test never confined.
void tst_PointerConfinement::cleanup() {
    PointerConfinement::release();
    QVERIFY(!PointerConfinement::isActive());
}

void tst_PointerConfinement::holdsAgainstMovesOut_data() {
    QTest::addColumn<bool>("warp");
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<QPoint>("expected");
    // kField is (110, 110, 256, 256) and QRect's right and bottom are inclusive, so bottomRight is
    // (365, 365), the last pixel the pointer may reach.
    const QPoint farCorner = kField.bottomRight();
    QTest::newRow("absolute move right-down") << false << QPoint(900, 800) << farCorner;
    QTest::newRow("absolute move to the origin") << false << QPoint(0, 0) << kField.topLeft();
    // (366, 200) lies one pixel past the right edge and must stop at (365, 200).
    QTest::newRow("absolute move just past the right edge")
        << false << QPoint(kField.right() + 1, 200) << QPoint(kField.right(), 200);
    QTest::newRow("warp left") << true << QPoint(10, 200) << QPoint(kField.left(), 200);
    QTest::newRow("warp below") << true << QPoint(200, 1000) << QPoint(200, kField.bottom());
}

void tst_PointerConfinement::holdsAgainstMovesOut() {
    QFETCH(bool, warp);
    QFETCH(QPoint, target);
    QFETCH(QPoint, expected);
    // The pointer starts inside the field, and its arrival is awaited before confining.
    QCursor::setPos(kField.center());
    QTRY_COMPARE(pointer(), kField.center());
    PointerConfinement::confine(kField, &window_);
    QVERIFY(PointerConfinement::isActive());
    if (warp)
        QCursor::setPos(target);
    else
        QVERIFY(movePointerTo(target));
    // Polls because the X server applies moves asynchronously.
    QTRY_COMPARE(pointer(), expected);
}

void tst_PointerConfinement::movesInsideAreFree() {
    PointerConfinement::confine(kField, &window_);
    // (120, 300) and both corners lie inside, so the pointer must land exactly on them.
    for (const QPoint& target : {QPoint(120, 300), kField.topLeft(), kField.bottomRight()}) {
        QVERIFY(movePointerTo(target));
        QTRY_COMPARE(pointer(), target);
    }
}

void tst_PointerConfinement::confiningAgainMovesTheLimits() {
    QCursor::setPos(kField.center());
    QTRY_COMPARE(pointer(), kField.center());
    PointerConfinement::confine(kField, &window_);
    // The smaller rect's bottomRight is (249, 239); a move to (900, 900) stopping there shows that
    // the second confine replaced the first limits.
    const QRect smaller(200, 200, 50, 40);
    PointerConfinement::confine(smaller, &window_);
    QVERIFY(movePointerTo(QPoint(900, 900)));
    QTRY_COMPARE(pointer(), smaller.bottomRight());
}

void tst_PointerConfinement::releaseFreesThePointer() {
    PointerConfinement::confine(kField, &window_);
    QVERIFY(movePointerTo(QPoint(900, 800)));
    QTRY_COMPARE(pointer(), kField.bottomRight());
    PointerConfinement::release();
    QVERIFY(!PointerConfinement::isActive());
    // After release both absolute moves and warps must reach points far outside the field.
    QVERIFY(movePointerTo(QPoint(900, 800)));
    QTRY_COMPARE(pointer(), QPoint(900, 800));
    QCursor::setPos(5, 6);
    QTRY_COMPARE(pointer(), QPoint(5, 6));
}

// A field drag confines on every move and needs the moves and the release
// to keep arriving at its window.
void tst_PointerConfinement::dragKeepsItsEvents() {
    window_.moves.clear();
    window_.releases = 0;
    QVERIFY(movePointerTo(kField.center()));
    QTRY_COMPARE(pointer(), kField.center());
    // The button is pressed before confining, as a drag in the field does.
    QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
    PointerConfinement::confine(kField, &window_);

    QVERIFY(movePointerTo(QPoint(150, 160)));
    QTRY_VERIFY(window_.moves.contains(QPoint(150, 160)));
    QVERIFY(movePointerTo(QPoint(1000, 20)));
    // (1000, 20) must stop at the field's top-right corner (365, 110), and the window must still
    // receive that as a drag move.
    QTRY_VERIFY(window_.moves.contains(QPoint(kField.right(), kField.top())));
    // Confining again mid-drag with the same rect, as the field does on every move, must not cut
    // off the window's events.
    PointerConfinement::confine(kField, &window_);
    QVERIFY(movePointerTo(QPoint(20, 1000)));
    QTRY_VERIFY(window_.moves.contains(QPoint(kField.left(), kField.bottom())));

    QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    // The release must reach the window exactly once, and only then is the confinement dropped.
    QTRY_COMPARE(window_.releases, 1);
    PointerConfinement::release();
    QVERIFY(movePointerTo(QPoint(700, 700)));
    QTRY_COMPARE(pointer(), QPoint(700, 700));
}

QTEST_MAIN(tst_PointerConfinement)
#include "tst_PointerConfinement.moc"
