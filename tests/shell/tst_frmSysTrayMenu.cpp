// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The tray window's menu, tool tip, icon and the mapping of the icon's notifications.
#include "shell/frmSysTray.h"

#include <QAction>
#include <QLoggingCategory>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

using namespace tinqua;

namespace {
// The menu the main window builds at start-up.
void addProgramItems(frmSysTray& tray) {
    // A fresh window already holds a hidden item 0, so the first AddMenuItem fills that slot and
    // answers 0 rather than 1. The third argument, true, makes this item the default.
    QCOMPARE(tray.AddMenuItem("&Open Tinqua", "open", true), 0);
    // A caption of "-" becomes a separator action with an empty key, as programMenu's key list
    // shows.
    QCOMPARE(tray.AddMenuItem("-"), 1);
    QCOMPARE(tray.AddMenuItem("&About", "about"), 2);
    QCOMPARE(tray.AddMenuItem("-"), 3);
    QCOMPARE(tray.AddMenuItem("&Exit", "exit"), 4);
}

// Walks the indices from 0 to MenuItemCount()-1, so a whole menu can be compared in a single
// QCOMPARE.
QStringList captions(const frmSysTray& tray) {
    QStringList result;
    for (int i = 0; i < tray.MenuItemCount(); ++i)
        result << tray.MenuItemCaption(i);
    return result;
}

// Uses the same walk as captions, but over the keys. Separators contribute empty strings.
QStringList keys(const frmSysTray& tray) {
    QStringList result;
    for (int i = 0; i < tray.MenuItemCount(); ++i)
        result << tray.MenuItemKey(i);
    return result;
}
} // namespace

// Each slot builds its own frmSysTray, so no test depends on state left behind by another.
class tst_frmSysTrayMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startsWithHiddenItemZero();
    void programMenu();
    void defaultMenuIndex_data();
    void defaultMenuIndex();
    void showMenuMarksTheDefault();
    void menuClickCarriesIndexAndKey();
    void removeMenuItem();
    void removeTheOnlyItem();
    void enableMenuItem();
    void toolTipAndIcon();
    void notifications_data();
    void notifications();
    void balloonClicked();
};

void tst_frmSysTrayMenu::initTestCase() {
    // Without a tray, Qt's own icon reports a missing platform signal on every icon.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qobject.connect=false"));
}

void tst_frmSysTrayMenu::startsWithHiddenItemZero() {
    frmSysTray tray;
    QCOMPARE(tray.Caption(), QStringLiteral("Sys Tray Interface"));
    QCOMPARE(tray.MenuItemCount(), 1);
    // Before anything is added, MenuItemCount is already 1 because of this hidden item 0.
    QVERIFY(!tray.mnuSysTray(0)->isVisible());
    QCOMPARE(tray.DefaultMenuIndex(), 0);
    QCOMPARE(tray.mnuPopup()->title(), QStringLiteral("&Popup"));
    QVERIFY(!tray.trayIcon()->contextMenu()); // opened by ShowMenu only
}

void tst_frmSysTrayMenu::programMenu() {
    frmSysTray tray;
    addProgramItems(tray);
    // Separators keep "-" as their caption. They are not given a blank one.
    QCOMPARE(captions(tray), (QStringList{"&Open Tinqua", "-", "&About", "-", "&Exit"}));
    QCOMPARE(keys(tray), (QStringList{"open", "", "about", "", "exit"}));
    // The popup has one action per item, in index order, which is why the separators turn up at
    // positions 1 and 3.
    const QList<QAction*> shown = tray.mnuPopup()->actions();
    QCOMPARE(shown.size(), 5);
    QVERIFY(shown[1]->isSeparator() && shown[3]->isSeparator());
    QVERIFY(!shown[0]->isSeparator() && !shown[2]->isSeparator() && !shown[4]->isSeparator());
    for (QAction* item : shown)
        QVERIFY(item->isVisible());
    QCOMPARE(tray.DefaultMenuIndex(), 0);

    // Passing true on a later add moves the default to the new index, here 5, even after the menu
    // has been built.
    QCOMPARE(tray.AddMenuItem("&Help", "help", true), 5);
    QCOMPARE(tray.DefaultMenuIndex(), 5);
}

// Valid indices are kept, including the separator at 3. The index -1 and 5 (one past the last of
// five items) fall back to 0 rather than being ignored.
void tst_frmSysTrayMenu::defaultMenuIndex_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("result");
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("last") << 4 << 4;
    QTest::newRow("separator") << 3 << 3;
    QTest::newRow("negative") << -1 << 0;
    QTest::newRow("past the end") << 5 << 0;
}

void tst_frmSysTrayMenu::defaultMenuIndex() {
    QFETCH(int, index);
    QFETCH(int, result);
    frmSysTray tray;
    addProgramItems(tray);
    // Setting 2 first makes a fallback visible: if an invalid index were simply ignored, the
    // answer would stay 2 instead of becoming 0.
    tray.setDefaultMenuIndex(2);
    tray.setDefaultMenuIndex(index);
    QCOMPARE(tray.DefaultMenuIndex(), result);
}

void tst_frmSysTrayMenu::showMenuMarksTheDefault() {
    frmSysTray tray;
    addProgramItems(tray);
    tray.ShowMenu();
    QMenu* menu = tray.mnuPopup();
    // QTRY_VERIFY processes events until the condition holds or the timeout runs out, because the
    // popup need not be visible straight after ShowMenu returns.
    QTRY_VERIFY(menu->isVisible());
    // The default is marked in two ways: it is QMenu's default action and it is drawn in a bold
    // font. Every other item stays non-bold.
    QCOMPARE(menu->defaultAction(), tray.mnuSysTray(0));
    QVERIFY(tray.mnuSysTray(0)->font().bold());
    QVERIFY(!tray.mnuSysTray(2)->font().bold());
    // The menu is closed so that the second ShowMenu opens it again with the new default.
    menu->close();

    tray.setDefaultMenuIndex(4); // the mark moves with the default
    tray.ShowMenu();
    QCOMPARE(menu->defaultAction(), tray.mnuSysTray(4));
    QVERIFY(tray.mnuSysTray(4)->font().bold());
    QVERIFY(!tray.mnuSysTray(0)->font().bold());
    menu->close();
}

void tst_frmSysTrayMenu::menuClickCarriesIndexAndKey() {
    frmSysTray tray;
    addProgramItems(tray);
    // MenuClick carries the index and the key as its two arguments, in that order.
    QSignalSpy clicks(&tray, &frmSysTray::MenuClick);
    tray.mnuSysTray(2)->trigger();
    tray.mnuSysTray(4)->trigger();
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(clicks[0], (QVariantList{2, QStringLiteral("about")}));
    QCOMPARE(clicks[1], (QVariantList{4, QStringLiteral("exit")}));
}

void tst_frmSysTrayMenu::removeMenuItem() {
    frmSysTray tray;
    addProgramItems(tray);
    tray.setDefaultMenuIndex(2);
    // RemoveMenuItem answers 0 both here and for invalid indices further down. Its return value
    // therefore tells nothing, and the test checks the lists instead.
    QCOMPARE(tray.RemoveMenuItem(1), 0);
    QCOMPARE(captions(tray), (QStringList{"&Open Tinqua", "&About", "-", "&Exit"}));
    QCOMPARE(keys(tray), (QStringList{"open", "about", "", "exit"}));
    // The items after the removed one shift down by one, and the default follows its item from 2
    // to 1.
    QCOMPARE(tray.DefaultMenuIndex(), 1); // still "&About"

    QSignalSpy clicks(&tray, &frmSysTray::MenuClick);
    // After the shift, action 3 reports its new index, 3, so the index in MenuClick reflects the
    // current position rather than the position at creation.
    tray.mnuSysTray(3)->trigger();
    QCOMPARE(clicks.value(0), (QVariantList{3, QStringLiteral("exit")}));

    // Item 0 goes like any other: nothing blank is left behind to still answer "open".
    QCOMPARE(tray.RemoveMenuItem(0), 0);
    QCOMPARE(captions(tray), (QStringList{"&About", "-", "&Exit"}));
    QCOMPARE(keys(tray), (QStringList{"about", "", "exit"}));
    // The popup's action count drops along with the item count, so no empty action remains.
    QCOMPARE(tray.mnuPopup()->actions().size(), 3);

    // Index 3 is one past the last of the three remaining items.
    QCOMPARE(tray.RemoveMenuItem(3), 0); // invalid: nothing
    QCOMPARE(tray.RemoveMenuItem(-1), 0);
    QCOMPARE(tray.MenuItemCount(), 3);
}

void tst_frmSysTrayMenu::removeTheOnlyItem() {
    frmSysTray tray;
    tray.AddMenuItem("-");
    // Removing the only item leaves a hidden item 0 as at construction, so MenuItemCount never
    // drops to 0.
    QCOMPARE(tray.RemoveMenuItem(0), 0);
    QCOMPARE(tray.MenuItemCount(), 1);
    QVERIFY(!tray.mnuSysTray(0)->isVisible());
    // The next add fills that slot again; it stops being a separator and becomes visible.
    QCOMPARE(tray.AddMenuItem("&Open Tinqua", "open"), 0); // refills item 0
    QCOMPARE(captions(tray), QStringList{"&Open Tinqua"});
    QVERIFY(!tray.mnuSysTray(0)->isSeparator());
    QVERIFY(tray.mnuSysTray(0)->isVisible());
}

void tst_frmSysTrayMenu::enableMenuItem() {
    frmSysTray tray;
    addProgramItems(tray);
    tray.EnableMenuItem(2, false);
    QVERIFY(!tray.mnuSysTray(2)->isEnabled());
    tray.EnableMenuItem(2, true);
    QVERIFY(tray.mnuSysTray(2)->isEnabled());
    // Index 7 lies beyond the five items. The loop below checks that no item was disabled as a
    // side effect.
    tray.EnableMenuItem(7, false); // invalid: nothing
    for (int i = 0; i < tray.MenuItemCount(); ++i)
        QVERIFY(tray.mnuSysTray(i)->isEnabled());
}

void tst_frmSysTrayMenu::toolTipAndIcon() {
    frmSysTray tray;
    QVERIFY(!tray.IconHandle().isNull()); // the program's icon from the start
    tray.setToolTip("Tinqua - Pixel Color Selector");
    QCOMPARE(tray.ToolTip(), QStringLiteral("Tinqua - Pixel Color Selector"));
    QCOMPARE(tray.trayIcon()->toolTip(), QStringLiteral("Tinqua - Pixel Color Selector"));

    QPixmap red(16, 16);
    red.fill(Qt::red);
    const QIcon icon(red);
    // Comparing cache keys shows that the window and its QSystemTrayIcon both hold this icon.
    tray.setIconHandle(icon);
    QCOMPARE(tray.IconHandle().cacheKey(), icon.cacheKey());
    QCOMPARE(tray.trayIcon()->icon().cacheKey(), icon.cacheKey());
}

void tst_frmSysTrayMenu::notifications_data() {
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("mouseDown");   // button, 0 = not raised
    QTest::addColumn<int>("doubleClick"); // button, 0 = not raised
    // The expected mapping: Trigger raises SysTrayMouseDown with button 1 and Context raises it
    // with 2. DoubleClick raises SysTrayDoubleClick with 1, and MiddleClick raises neither signal.
    QTest::newRow("left click") << int(QSystemTrayIcon::Trigger) << 1 << 0;
    QTest::newRow("right press") << int(QSystemTrayIcon::Context) << 2 << 0;
    QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << 0 << 1;
    QTest::newRow("middle button") << int(QSystemTrayIcon::MiddleClick) << 0 << 0;
}

void tst_frmSysTrayMenu::notifications() {
    QFETCH(int, reason);
    QFETCH(int, mouseDown);
    QFETCH(int, doubleClick);
    frmSysTray tray;
    QSignalSpy downs(&tray, &frmSysTray::SysTrayMouseDown);
    QSignalSpy doubles(&tray, &frmSysTray::SysTrayDoubleClick);
    QSignalSpy menuClicks(&tray, &frmSysTray::MenuClick);
    // Emitting QSystemTrayIcon::activated directly exercises the window's mapping of reasons
    // without needing a real tray click.
    emit tray.trayIcon()->activated(QSystemTrayIcon::ActivationReason(reason));
    // A 0 in the data row means the signal must not fire at all. Otherwise its first argument must
    // be that button.
    QCOMPARE(downs.size(), mouseDown ? 1 : 0);
    if (mouseDown)
        QCOMPARE(downs[0][0].toInt(), mouseDown);
    QCOMPARE(doubles.size(), doubleClick ? 1 : 0);
    if (doubleClick)
        QCOMPARE(doubles[0][0].toInt(), doubleClick);
    QVERIFY(!tray.mnuPopup()->isVisible()); // the menu waits for ShowMenu
    // No activation reason selects a menu item.
    QCOMPARE(menuClicks.size(), 0);
}

void tst_frmSysTrayMenu::balloonClicked() {
    frmSysTray tray;
    QSignalSpy clicked(&tray, &frmSysTray::BalloonClicked);
    // Each messageClicked from the icon is forwarded once as BalloonClicked.
    emit tray.trayIcon()->messageClicked();
    QCOMPARE(clicked.size(), 1);
}

// QTEST_MAIN creates the application object that the widgets need before running the slots.
QTEST_MAIN(tst_frmSysTrayMenu)
#include "tst_frmSysTrayMenu.moc"
