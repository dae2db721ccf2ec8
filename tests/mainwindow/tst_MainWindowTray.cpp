// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The main window with a real notification area (or none) on X11.
#include "mainwindow/frmTinqua.h"
#include "shell/frmSysTray.h"
#include "support/TestSupport.h"
#include "support/X11Input.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

using namespace tinqua;

namespace {
// Walks every widget the application holds and returns the first whose class is
// QSystemTrayIconSys. That is the widget Qt makes for a tray icon on X11. Returns nullptr while no
// such widget exists yet.
QWidget* trayIconWidget() {
    for (QWidget* widget : QApplication::allWidgets())
        if (qstrcmp(widget->metaObject()->className(), "QSystemTrayIconSys") == 0)
            return widget;
    return nullptr;
}

// The run environment sets TINQUA_EXPECT_TRAY when it provides a notification area.
// minimiseAndRestore takes one of its two branches on it.
bool hasTrayHost() {
    return qEnvironmentVariableIsSet("TINQUA_EXPECT_TRAY");
}
} // namespace

class tst_MainWindowTray : public QObject {
    Q_OBJECT
private slots:
    void minimiseAndRestore();
    void exitFromTheMenuSavesSettings();
};

// The window must be on top right after Form_Load and still on top after a trip through the tray.
// With no tray, it must simply stay reachable.
void tst_MainWindowTray::minimiseAndRestore() {
    test::SettingsSandbox sandbox;
    QTemporaryDir programFolder;
    frmTinqua window({programFolder.path(), {}});
    window.Form_Load();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // Without a host, minimising must not hide the window, because nothing could bring it back.
    // The 300 ms wait gives a hide time to happen before the check.
    if (!hasTrayHost()) {
        QVERIFY(!frmSysTray::isAvailable());
        window.showMinimized();
        QTest::qWait(300);
        // no notification area: the window stays reachable as a minimised window
        QVERIFY(window.isVisible());
        return;
    }

    // The tray host may register after the window shows, so this polls for up to 5 s.
    QTRY_VERIFY_WITH_TIMEOUT(frmSysTray::isAvailable(), 5000);
    frmSysTray* tray = window.sysTray();
    QVERIFY(tray);
    QCOMPARE(tray->trayIcon()->toolTip(), QString("Tinqua - Pixel Color Selector"));
    QStringList captions;
    for (QAction* action : tray->mnuPopup()->actions())
        captions << (action->isSeparator() ? QString("-") : action->text());
    // Separators are recorded as "-", so the comparison covers both the captions and their order.
    // Exit sits at index 4, which exitFromTheMenuSavesSettings relies on.
    QCOMPARE(captions, (QStringList{"&Open Tinqua", "-", "&About", "-", "&Exit"}));
    QCOMPARE(tray->DefaultMenuIndex(), 0);

    QWidget* icon = nullptr;
    // The assignment inside the condition keeps the found widget, so the click below can target
    // it.
    QTRY_VERIFY_WITH_TIMEOUT((icon = trayIconWidget()) != nullptr && icon->isVisible(), 5000);

    window.showMinimized();
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 3000);

    QTest::qWait(200);
    // The click coordinates are relative to the icon's own X window, so xdotool lands on its
    // centre wherever the panel puts it. The 200 ms wait above lets the hide settle before the
    // double click.
    QVERIFY(test::xdotool({"mousemove", "--window", QString::number(icon->winId()),
                           QString::number(icon->width() / 2), QString::number(icon->height() / 2),
                           "click", "--repeat", "2", "--delay", "80", "1"}));
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible() && !window.isMinimized(), 5000);
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void tst_MainWindowTray::exitFromTheMenuSavesSettings() {
    test::SettingsSandbox sandbox;
    QTemporaryDir programFolder;
    frmTinqua window({programFolder.path(), {}});
    QSignalSpy unloaded(&window, &frmTinqua::unloaded);
    window.Form_Load();
    window.show();
    window.ui.txtColorHexRGB->setText("123456");
    // A QPointer turns null when the tray object is destroyed, which lets the test check that
    // exiting took the icon with it.
    QPointer<frmSysTray> tray = window.sysTray();
    tray->mnuPopup()->actions().at(4)->trigger(); // "&Exit"
    QCOMPARE(unloaded.count(), 1);
    QVERIFY(tray.isNull()); // the icon went with it
    // The sandbox holds the raw settings text. The typed hex value must have been written out by
    // the exit path itself.
    QVERIFY(sandbox.contents().contains(R"("last_color"="123456")"));
    QVERIFY(sandbox.contents().contains(R"("AutoSaveHistory"="False")"));
}

int main(int argc, char** argv) {
    // Always the X11 notification area, never a desktop bus one.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // The variable is cleared before QApplication exists, so Qt's tray code finds no session bus
    // when it starts.
    QApplication app(argc, argv);
    tst_MainWindowTray test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_MainWindowTray.moc"
