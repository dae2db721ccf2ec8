// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The scheme displays on a real X server with a window manager: a scheme
// window stays above others and is moved by the window manager when its body
// is dragged, and a swatch of the row dragged onto a drop target hands over
// its colour. The pointer is driven with xdotool, run alongside the event loop.

#include "FakeSchemeWindow.h"
#include "scheme/ColorDrag.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QTest>

using tinqua::ColorRef;
using tinqua::makeColorRef;
using tinqua::scheme::frmColorScheme;
using tinqua::test::FakeWindow;

namespace {

// Accepts any drop that carries a colour and keeps what it read.
class DropTarget : public QWidget {
public:
    DropTarget() {
        setAcceptDrops(true);
        setWindowTitle(QStringLiteral("drop target"));
    }
    QList<ColorRef> dropped;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override {
        if (tinqua::widgets::colorFromMimeData(event->mimeData()))
            event->acceptProposedAction();
    }
    void dropEvent(QDropEvent* event) override {
        if (const auto color = tinqua::widgets::colorFromMimeData(event->mimeData())) {
            dropped << *color;
            event->acceptProposedAction();
        }
    }
};

QString point(QPoint p) {
    return QString::number(p.x()) + ' ' + QString::number(p.y());
}

// Presses a button (1 left, 2 middle, 3 right) at from, moves to to in a few
// steps and releases, while the caller's event loop keeps running.
void startPointerDrag(QProcess& xdotool, QPoint from, QPoint to, int button = 1) {
    const QString b = QString::number(button);
    QString script = "mousemove " + point(from) + " sleep 0.2 mousedown " + b + " sleep 0.2";
    for (int step = 1; step <= 4; ++step)
        script += " mousemove " + point(from + (to - from) * step / 4) + " sleep 0.2";
    script += " mouseup " + b;
    xdotool.start(QStringLiteral("xdotool"), script.split(' '));
    QVERIFY(xdotool.waitForStarted());
}

bool finished(QProcess& xdotool) {
    if (xdotool.state() != QProcess::NotRunning && !xdotool.waitForFinished())
        return false;
    return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

} // namespace

class tst_SchemeOnScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void schemeWindowStaysAbove();
    void windowManagerMovesTheSchemeWindow_data();
    void windowManagerMovesTheSchemeWindow();
    void swatchDropsItsColour();
};

void tst_SchemeOnScreen::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void tst_SchemeOnScreen::schemeWindowStaysAbove() {
    QPointer<frmColorScheme> window = frmColorScheme::LaunchColorScheme(0);
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                          QStringLiteral("_NET_WM_STATE")});
    QVERIFY(xprop.waitForFinished());
    const QString properties = QString::fromLocal8Bit(xprop.readAllStandardOutput());
    QVERIFY2(properties.contains(QStringLiteral("_NET_WM_STATE_ABOVE")), qPrintable(properties));
    // Without a frame of the window manager.
    QCOMPARE(window->frameGeometry().size(), QSize(226, 240));
    window->close();
}

void tst_SchemeOnScreen::windowManagerMovesTheSchemeWindow_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("grip");
    // The gap between two swatch columns is body.
    QTest::newRow("body, left button") << 1 << QPoint(76, 120);
    QTest::newRow("caption strip, right button") << 3 << QPoint(60, 10);
}

void tst_SchemeOnScreen::windowManagerMovesTheSchemeWindow() {
    QFETCH(int, button);
    QFETCH(QPoint, grip);
    QPointer<frmColorScheme> window = frmColorScheme::LaunchColorScheme(0xFFFFFF);
    window->move(200, 200);
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    QTRY_COMPARE(window->pos(), QPoint(200, 200));
    const QPoint from = window->mapToGlobal(grip);
    QProcess xdotool;
    startPointerDrag(xdotool, from, from + QPoint(120, 80), button);
    QTRY_COMPARE_WITH_TIMEOUT(window->pos(), QPoint(320, 280), 10000);
    QVERIFY(finished(xdotool));
    window->close();
}

void tst_SchemeOnScreen::swatchDropsItsColour() {
    FakeWindow main;
    main.move(50, 50);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    DropTarget target;
    target.setGeometry(50, 600, 200, 150);
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    main.row->ShowColorScheme(makeColorRef(200, 100, 20));

    const QPoint from = main.swatch(2)->mapToGlobal(QPoint(20, 10));
    const QPoint to = target.mapToGlobal(QPoint(100, 75));
    QProcess xdotool;
    startPointerDrag(xdotool, from, to);
    QTRY_COMPARE_WITH_TIMEOUT(target.dropped, QList<ColorRef>{makeColorRef(255, 225, 145)}, 10000);
    QVERIFY(finished(xdotool));
    // A drag is no double click.
    QVERIFY(main.setColorCalls.isEmpty());
}

QTEST_MAIN(tst_SchemeOnScreen)
#include "tst_SchemeOnScreen.moc"
