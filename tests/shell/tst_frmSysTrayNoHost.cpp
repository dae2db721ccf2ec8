// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Without a tray host there is nowhere to put the icon; the window still works.
#include "shell/frmSysTray.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

using namespace tinqua;

class tst_frmSysTrayNoHost : public QObject {
    Q_OBJECT
private slots:
    void notAvailable();
};

void tst_frmSysTrayNoHost::notAvailable() {
    QVERIFY(!frmSysTray::isAvailable());
    frmSysTray tray;
    QCOMPARE(tray.AddMenuItem("&Open Tinqua", "open", true), 0);
    QCOMPARE(tray.AddMenuItem("&Exit", "exit"), 1);
    tray.setToolTip("Tinqua - Pixel Color Selector");
    QCOMPARE(tray.ToolTip(), QStringLiteral("Tinqua - Pixel Color Selector"));
    QSignalSpy clicks(&tray, &frmSysTray::MenuClick);
    tray.mnuSysTray(1)->trigger();
    QCOMPARE(clicks.value(0), (QVariantList{1, QStringLiteral("exit")}));
}

int main(int argc, char** argv) {
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    QApplication app(argc, argv);
    tst_frmSysTrayNoHost test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frmSysTrayNoHost.moc"
