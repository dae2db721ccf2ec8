// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The tray icon on a real X server with a tray host: the icon, its tool tip,
// the menu at the pointer, and the notifications from real clicks.
#include "shell/frmSysTray.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QToolTip>

using namespace tinqua;

namespace {
// The tool tip that init sets, expected both from the API and on screen.
const QString kTip = QStringLiteral("Tinqua - Pixel Color Selector");

// The X window that shows the icon in the tray (Qt's embedded icon widget).
QWidget* iconWidget() {
    // Searches by class name, since Qt's tray widget is internal and has no public type to cast
    // to.
    for (QWidget* widget : QApplication::allWidgets())
        if (qstrcmp(widget->metaObject()->className(), "QSystemTrayIconSys") == 0)
            return widget;
    return nullptr;
}

// Runs xwininfo, waits up to 5 s and returns its standard output; if the run fails the text is
// empty, and the callers' checks then come out false.
QString xwininfo(const QStringList& arguments) {
    QProcess process;
    process.start("xwininfo", arguments);
    process.waitForFinished(5000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Whether the window is mapped inside another window (the tray), not on the root.
bool embeddedAndViewable(WId window) {
    // Formats the id the way xwininfo prints it, e.g. window 4194305 becomes "0x400001".
    const QString id = QStringLiteral("0x%1").arg(window, 0, 16);
    const QString info = xwininfo({"-id", id, "-stats"});
    const QString tree = xwininfo({"-id", id, "-tree"});
    // The window counts as embedded when its stats say IsViewable, the root tree lists it, and its
    // parent is not the root. The root id is taken from the text after "Window id: " in xwininfo
    // -root, cut at the first space.
    const QString rootTree = xwininfo({"-root", "-tree"});
    return info.contains("IsViewable") && rootTree.contains(id) &&
           !tree.contains(
               QStringLiteral("Parent window id: %1")
                   .arg(xwininfo({"-root"}).section("Window id: ", 1, 1).section(' ', 0, 0)));
}

int xdotool(const QStringList& arguments) {
    return QProcess::execute("xdotool", arguments);
}

QStringList pointAt(QWidget* widget) {
    // mousemove --window is relative to that window, so the pointer lands on the widget's centre,
    // e.g. 11,11 for a 22×22 icon.
    return {"mousemove", "--window", QString::number(widget->winId()),
            QString::number(widget->width() / 2), QString::number(widget->height() / 2)};
}
} // namespace

class tst_frmSysTray : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void iconAppearsWithToolTip();
    void rightPressOpensTheMenuWithItsDefault();
    void choosingAnItemReportsIndexAndKey();
    void doubleClickOnTheIcon();
    void iconGoesWithTheWindow();

private:
    frmSysTray* tray_ = nullptr;
    QWidget* icon_ = nullptr;
};

void tst_frmSysTray::initTestCase() {
    // Waits up to 5 s for a tray host to appear; without one, no icon could be embedded for any
    // later test.
    QTRY_VERIFY_WITH_TIMEOUT(frmSysTray::isAvailable(), 5000);
}

// Start-up as the main window does it.
void tst_frmSysTray::init() {
    tray_ = new frmSysTray;
    // The true argument makes this item the default, which the menu test expects as the default
    // action shown in bold; each "-" entry becomes a separator.
    tray_->AddMenuItem("&Open Tinqua", "open", true);
    tray_->AddMenuItem("-");
    tray_->AddMenuItem("&About", "about");
    tray_->AddMenuItem("-");
    tray_->AddMenuItem("&Exit", "exit");
    tray_->setToolTip(kTip);
    // The tray widget appears after a delay; the test waits first for it to exist and then for the
    // tray to embed it.
    QTRY_VERIFY_WITH_TIMEOUT((icon_ = iconWidget()) != nullptr, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(embeddedAndViewable(icon_->winId()), 5000);
}

void tst_frmSysTray::cleanup() {
    // Deleting the tray removes the icon. The tool tip is hidden and the pointer moved to a fixed
    // point so that no hover state carries into the next test.
    delete tray_;
    tray_ = nullptr;
    icon_ = nullptr;
    QToolTip::hideText();
    xdotool({"mousemove", "640", "600"});
}

void tst_frmSysTray::iconAppearsWithToolTip() {
    QCOMPARE(tray_->ToolTip(), kTip);
    QVERIFY(tray_->trayIcon()->isVisible());
    // xdotool returns 0 when its command succeeds; hovering the icon's centre must bring up the
    // tip within 5 s.
    QCOMPARE(xdotool(pointAt(icon_)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), kTip, 5000);
}

void tst_frmSysTray::rightPressOpensTheMenuWithItsDefault() {
    // The main window's handling: a right press opens the menu.
    connect(tray_, &frmSysTray::SysTrayMouseDown, tray_, [this](int button) {
        if (button == frmSysTray::kRightButton)
            tray_->ShowMenu();
    });
    QSignalSpy downs(tray_, &frmSysTray::SysTrayMouseDown);
    // X button 3 is the right button; the tray must report it once, as value 2.
    QCOMPARE(xdotool(pointAt(icon_) + QStringList{"click", "3"}), 0);
    QTRY_COMPARE(downs.size(), 1);
    QCOMPARE(downs[0][0].toInt(), 2);

    QMenu* menu = tray_->mnuPopup();
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QList<QAction*> items = menu->actions();
    QCOMPARE(items.size(), 5);
    QCOMPARE(items[0]->text(), QStringLiteral("&Open Tinqua"));
    QVERIFY(items[1]->isSeparator());
    QCOMPARE(items[2]->text(), QStringLiteral("&About"));
    QVERIFY(items[3]->isSeparator());
    QCOMPARE(items[4]->text(), QStringLiteral("&Exit"));
    QCOMPARE(menu->defaultAction(), items[0]);
    QVERIFY(items[0]->font().bold());
    // Near the pointer, i.e. at the icon.
    const QPoint iconCentre = icon_->mapToGlobal(icon_->rect().center());
    // The menu's rectangle, grown by 40 pixels on each side, must contain the icon's centre.
    QVERIFY2(menu->geometry().adjusted(-40, -40, 40, 40).contains(iconCentre),
             qPrintable(QStringLiteral("menu far from the icon")));
    menu->close();
}

void tst_frmSysTray::choosingAnItemReportsIndexAndKey() {
    QSignalSpy clicks(tray_, &frmSysTray::MenuClick);
    QCOMPARE(xdotool(pointAt(icon_)), 0);
    tray_->ShowMenu();
    QMenu* menu = tray_->mnuPopup();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // mnuSysTray(2) is the About action, counting separators as entries. Its centre is mapped to
    // screen coordinates so that xdotool clicks the real item.
    const QPoint about = menu->mapToGlobal(menu->actionGeometry(tray_->mnuSysTray(2)).center());
    QCOMPARE(xdotool({"mousemove", QString::number(about.x()), QString::number(about.y()), "click",
                      "1"}),
             0);
    QTRY_COMPARE(clicks.size(), 1);
    // MenuClick reports the same index together with the key given to AddMenuItem.
    QCOMPARE(clicks[0], (QVariantList{2, QStringLiteral("about")}));
    QTRY_VERIFY(!menu->isVisible());
}

void tst_frmSysTray::doubleClickOnTheIcon() {
    QSignalSpy doubles(tray_, &frmSysTray::SysTrayDoubleClick);
    QSignalSpy clicks(tray_, &frmSysTray::MenuClick);
    // Two left clicks 80 ms apart must count as one double-click reporting button 1, and must open
    // neither the menu nor any item.
    QCOMPARE(xdotool(pointAt(icon_) + QStringList{"click", "--repeat", "2", "--delay", "80", "1"}),
             0);
    QTRY_COMPARE(doubles.size(), 1);
    QCOMPARE(doubles[0][0].toInt(), 1);
    QVERIFY(!tray_->mnuPopup()->isVisible());
    QCOMPARE(clicks.size(), 0);
}

void tst_frmSysTray::iconGoesWithTheWindow() {
    // The id is kept before deleting because the widget is gone afterwards. The trailing space in
    // the search stops a longer id that starts with the same digits from matching.
    const QString id = QStringLiteral("0x%1").arg(icon_->winId(), 0, 16);
    delete tray_;
    tray_ = nullptr;
    QTRY_VERIFY(!xwininfo({"-root", "-tree"}).contains(id + ' '));
    QVERIFY(!iconWidget());
}

int main(int argc, char** argv) {
    // The embedded X icon is what is tested, never a desktop bus service.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // The variable is removed before QApplication is built, so nothing the application creates can
    // find a session bus.
    QApplication app(argc, argv);
    tst_frmSysTray test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frmSysTray.moc"
