// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The magnifier's corners on a real X server: in either corner the whole
// window lies on the main monitor and touches its corner, whatever the scale
// (the set-ups come from the wrapper's screen, monitors and scale factors).

#include "platform/ScreenReader.h"
#include "sampling/frmZoom.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

using tinqua::platform::ScreenReader;
using tinqua::sampling::frmZoom;

namespace {

// The first monitor the server lists, in device pixels.
QRect mainMonitor() {
    QProcess xrandr;
    xrandr.start("xrandr", {"--listmonitors"});
    xrandr.waitForFinished(5000);
    const QString text = QString::fromLocal8Bit(xrandr.readAllStandardOutput());
    const QRegularExpressionMatch m =
        QRegularExpression(R"( 0: \S+ (\d+)/\d+x(\d+)/\d+\+(\d+)\+(\d+))").match(text);
    if (!m.hasMatch())
        return QRect();
    return QRect(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(1).toInt(),
                 m.captured(2).toInt());
}

} // namespace

class tst_frmZoomPlacement : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        frmZoom::UnloadZoom();
        QTRY_VERIFY(frmZoom::current() == nullptr);
    }
    void cornerKeepsTheWindowWhole_data();
    void cornerKeepsTheWindowWhole();
};

void tst_frmZoomPlacement::cornerKeepsTheWindowWhole_data() {
    QTest::addColumn<bool>("topLeft");
    QTest::newRow("top-left") << true;
    QTest::newRow("bottom-right") << false;
}

void tst_frmZoomPlacement::cornerKeepsTheWindowWhole() {
    QFETCH(bool, topLeft);
    const QRect monitor = mainMonitor();
    QVERIFY(!monitor.isEmpty());
    frmZoom* zoom = frmZoom::ShowZoom();
    zoom->MoveToCorner(topLeft);
    QVERIFY(QTest::qWaitForWindowExposed(zoom));
    QTRY_VERIFY(!ScreenReader::instance().shownRect(zoom).isEmpty());
    // The window manager places it a moment after the map.
    const QPoint corner = topLeft ? monitor.topLeft() : monitor.bottomRight();
    const auto touches = [&] {
        const QRect shown = ScreenReader::instance().shownRect(zoom);
        if (shown.isEmpty())
            return false;
        const QPoint own = topLeft ? shown.topLeft() : shown.bottomRight();
        return (own - corner).manhattanLength() <= 2;
    };
    QTRY_VERIFY(touches());
    // Asked again until it holds: a remap may be under way.
    const auto describe = [zoom] {
        const QRect shown = ScreenReader::instance().shownRect(zoom);
        return QStringLiteral("%1,%2 %3x%4")
            .arg(shown.x())
            .arg(shown.y())
            .arg(shown.width())
            .arg(shown.height());
    };
    QTRY_VERIFY2(monitor.contains(ScreenReader::instance().shownRect(zoom)),
                 qPrintable(describe()));
}

QTEST_MAIN(tst_frmZoomPlacement)
#include "tst_frmZoomPlacement.moc"
