// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The main window opens Contrast windows: CTRL+T anywhere in it and the last
// item of the history menu; the nearest passing colour comes back as the
// selected colour.
#include "MainWindowFixture.h"
#include "contrast/frmContrast.h"
#include "history/OwnerDrawComboList.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace tinqua;
using tinqua::contrast::frmContrast;
using tinqua::test::MainWindowFixture;

namespace {

// Opens Contrast windows from the main window by CTRL+T, by the last action of the history menu
// and by LaunchContrast, then checks the colours, the summary and the passing-colour button of the
// window that opens. contrastWindows flushes deferred deletes before it scans the top-level
// widgets, and it keeps only the visible Contrast windows, so a window closed earlier is not
// counted. cleanup runs closeAll after every test function, so each count starts from zero. Each
// test builds its own MainWindowFixture, puts an entry in the history and sets the selected colour
// before it opens a window.
QList<frmContrast*> contrastWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<frmContrast*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<frmContrast*>(widget); window && window->isVisible())
            windows << window;
    return windows;
}

void closeAll() {
    // The flush after closing lets any deletion the close queued run before the next test builds
    // its fixture.
    for (frmContrast* window : contrastWindows())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class tst_MainWindowContrast : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeAll(); }
    void ctrlTOpensOnTheSelectedEntry_data();
    void ctrlTOpensOnTheSelectedEntry();
    void menuItemComesLastAfterASeparator();
    void passingColorBecomesTheSelectedColor();
};

void tst_MainWindowContrast::ctrlTOpensOnTheSelectedEntry_data() {
    QTest::addColumn<bool>("entrySelected");
    QTest::addColumn<bool>("ctrlHeld");
    // The three rows: with the entry selected, the entry becomes the background; with nothing
    // selected, the background falls back to white; T without CTRL opens nothing.
    QTest::newRow("entry selected") << true << true;
    QTest::newRow("no entry: white") << false << true;
    QTest::newRow("T alone") << true << false;
}

void tst_MainWindowContrast::ctrlTOpensOnTheSelectedEntry() {
    QFETCH(bool, entrySelected);
    QFETCH(bool, ctrlHeld);
    MainWindowFixture f;
    const ColorRef entry = makeColorRef(10, 20, 30);
    const ColorRef selected = makeColorRef(200, 100, 50);
    f.w().AddToHistory(entry, "R:10 G:20 B:30");
    if (!entrySelected)
        f.ui().odcColors->setListIndex(-1);
    f.w().SetColor(selected);
    QLineEdit* box = f.ui().txtRed;
    f.focus(box);
    const QString before = box->text();
    // The key goes to a focused text box, so the window has to act on CTRL+T even while a child
    // control holds the focus.
    QTest::keyClick(box, Qt::Key_T, ctrlHeld ? Qt::ControlModifier : Qt::NoModifier);
    const QList<frmContrast*> windows = contrastWindows();
    if (!ctrlHeld) {
        QCOMPARE(windows.size(), 0);
        return;
    }
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows[0]->foreground(), selected);
    QCOMPARE(windows[0]->background(), entrySelected ? entry : makeColorRef(255, 255, 255));
    // The key is the window's only: the box keeps its text.
    QCOMPARE(box->text(), before);
}

void tst_MainWindowContrast::menuItemComesLastAfterASeparator() {
    MainWindowFixture f;
    const QList<QAction*> items = f.ui().mnuPopUp->actions();
    QVERIFY(items.size() >= 2);
    QCOMPARE(items.last()->objectName(), QString("mnuContrast"));
    QVERIFY(items.last()->text().startsWith("Contrast with Selected Color\t"));
    QVERIFY(items[items.size() - 2]->isSeparator());
    // Black in the history against white as the selected colour is the widest possible pair, which
    // gives the 21.00 to 1 summary checked below.
    f.w().AddToHistory(makeColorRef(0, 0, 0), "R:0 G:0 B:0");
    f.w().SetColor(makeColorRef(255, 255, 255));
    items.last()->trigger();
    QCOMPARE(contrastWindows().size(), 1);
    QCOMPARE(contrastWindows()[0]->summaryText(),
             QString("21.00 to 1, passes AAA for normal text"));
}

void tst_MainWindowContrast::passingColorBecomesTheSelectedColor() {
    MainWindowFixture f;
    f.w().AddToHistory(makeColorRef(255, 255, 255), "R:255 G:255 B:255");
    // The grey 0x777777 against the white entry is the starting pair; the button is expected to
    // give 0x767676, one step darker in each channel.
    f.w().SetColor(makeColorRef(0x77, 0x77, 0x77));
    f.w().LaunchContrast();
    QCOMPARE(contrastWindows().size(), 1);
    QTest::mouseClick(contrastWindows()[0]->findChild<QPushButton*>("cmdUsePassing"),
                      Qt::LeftButton);
    QCOMPARE(f.ui().txtColorHexRGB->text().toLower(), QString("767676"));
}

QTEST_MAIN(tst_MainWindowContrast)
#include "tst_MainWindowContrast.moc"
