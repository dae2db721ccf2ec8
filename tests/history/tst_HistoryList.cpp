// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "FakeFileDialogService.h"
#include "history/HistoryList.h"
#include "history/OwnerDrawComboList.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>

using tinqua::ColorRef;
using tinqua::history::FileDialogResult;
using tinqua::history::HistoryList;
using tinqua::history::HistoryListControls;
using tinqua::history::HistoryListHost;
using tinqua::history::OwnerDrawComboList;
using tinqua::history::RgbTexts;
using Outcome = FileDialogResult::Outcome;

namespace {

// Records what the history list asks of the main window.
class FakeHost : public HistoryListHost {
public:
    // Each call is appended to a list that the tests compare afterwards.
    void SetColor(ColorRef color) override { setColors << color; }
    void LaunchColorScheme(ColorRef color) override { launched << color; }
    // The flag is returned and reset in one step, so a single Ctrl press counts for one action
    // only; doubleClick checks that it reads false afterwards.
    bool TakeCtrlDown() override { return std::exchange(ctrlDown, false); }
    void setTopMost(bool topmost) override { topMost << topmost; }
    // The tests fill rgb with the three box texts that the "Add to history" button is expected to
    // read.
    RgbTexts CurrentRgbTexts() override { return rgb; }

    QList<ColorRef> setColors;
    QList<ColorRef> launched;
    QList<bool> topMost;
    bool ctrlDown = false;
    RgbTexts rgb;
};

// The list, the "Add to history" button and the popup menu as the main window has them.
class Fixture : public QWidget {
public:
    // Fixed geometry gives the list visible rows for mouse clicks. The popup items are added in
    // the order menuState reads them.
    Fixture() {
        resize(481, 150);
        list = new OwnerDrawComboList(this);
        list->setGeometry(336, 8, 137, 119);
        cmdHistoryAdd = new QPushButton(">>", this);
        cmdHistoryAdd->setGeometry(298, 46, 33, 17);

        // Every control pointer must be set before HistoryList is constructed from c below.
        c.odcColors = list;
        c.cmdHistoryAdd = cmdHistoryAdd;
        c.mnuPopUp = new QMenu("PopupMenu", this);
        // The enabled flags given here are starting states only; the tests expect HistoryList to
        // change them as the list changes.
        c.mnuExport = item("Export History", true);
        c.mnuImport = item("Import History", true);
        c.mnuPopUp->addSeparator();
        c.mnuSetColor = item("Set Color", false);
        c.mnuDeleteHistoryItem = item("Delete Color", false);
        c.mnuClearHistory = item("Clear History", true);
        c.mnuPopUp->addSeparator();
        c.mnuColorScheme = item("Launch Remote Color Scheme", false);
        c.mnuPopUp->addSeparator();
        // The Copy As state is read from this submenu's menuAction.
        c.mnuCopyasmain = c.mnuPopUp->addMenu("Copy As...");
        const char* captions[] = {"Standard Hex Format (#RRGGBB)", "Inverted Hex Format (BBGGRR)",
                                  "RGB (#, #, #)", "Long Value (#)"};
        // The action order fixes the format index that copyFormats triggers: 0 standard hex, 1
        // inverted hex, 2 RGB, 3 long value.
        for (std::size_t i = 0; i < 4; ++i)
            c.mnuCopyas[i] = c.mnuCopyasmain->addAction(captions[i]);
        c.mnuPopUp->addSeparator();
        // Being checkable, a trigger toggles the check, which menuItemsActOnSelectedEntry relies
        // on.
        c.mnuAutoSave = item("Save History on Exit", true);
        c.mnuAutoSave->setCheckable(true);

        history = new HistoryList(c, host, this);
        // The widget is shown so the list lays out its rows and its viewport gets the size that
        // itemCenter and emptyPlace measure.
        show();
    }
    // The popup menu may still be open from a right click in popupMenuFollowsSelection, so it is
    // closed here.
    ~Fixture() override { c.mnuPopUp->hide(); }

    // Items are appended, so the order of the calls is the menu order.
    QAction* item(const char* caption, bool enabled) {
        QAction* action = c.mnuPopUp->addAction(caption);
        action->setEnabled(enabled);
        return action;
    }

    // The colour is packed with red in the low byte: (255, 128, 0) gives 255 + 128 * 256 = 33023,
    // with the text "R:255 G:128 B:0".
    void add(int red, int green, int blue) {
        history->AddToHistory(red + green * 256 + blue * 65536,
                              QString("R:%1 G:%2 B:%3").arg(red).arg(green).arg(blue));
    }

    QStringList texts() const {
        QStringList result;
        for (int i = 0; i < list->ListCount(); ++i)
            result << list->ItemText(i);
        return result;
    }

    // The enabled state of every item of the popup menu, in menu order.
    QList<bool> menuState() const {
        // The positions match the expected lists in the data rows; index 2 is Set Color.
        return {c.mnuExport->isEnabled(),
                c.mnuImport->isEnabled(),
                c.mnuSetColor->isEnabled(),
                c.mnuDeleteHistoryItem->isEnabled(),
                c.mnuClearHistory->isEnabled(),
                c.mnuColorScheme->isEnabled(),
                c.mnuCopyasmain->menuAction()->isEnabled(),
                c.mnuAutoSave->isEnabled()};
    }

    // The centre of the row's visual rectangle in viewport coordinates is used as a click point on
    // that entry.
    QPoint itemCenter(int index) const {
        return list->visualRect(list->model()->index(index, 0)).center();
    }
    // Below the last item, inside the list.
    QPoint emptyPlace() const { return QPoint(5, list->viewport()->height() - 3); }

    FakeHost host;
    HistoryListControls c;
    OwnerDrawComboList* list;
    QPushButton* cmdHistoryAdd;
    HistoryList* history;
};

// A missing or unreadable file reads as an empty array, so "no file" and "empty file" compare
// alike.
QByteArray readBytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QFile::encodeName yields the local 8-bit bytes of the name, so the std::filesystem path names
// the same file as the QString.
std::filesystem::path fsPath(const QString& fileName) {
    return std::filesystem::path(QFile::encodeName(fileName).toStdString());
}

// The result is true only if the file opened and every byte was written.
bool writeBytes(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Enter, then drop, as a drag from another widget delivers them.
bool dropOnto(OwnerDrawComboList* list, QMimeData* data) {
    // The drop is sent even when the enter was refused, so a refused drop must also leave the list
    // alone.
    const QPointF at(10, 10);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &enter);
    const bool accepted = enter.isAccepted();
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &drop);
    return accepted;
}

// Started as a child process: a history list with "Save History on Exit"
// checked, as a second window of the program has it. Reads commands from its
// input: "add R G B" adds a colour, "close" saves as the program does at exit.
int historyWindowAsChild(const QString& automatic) {
    // The automatic file is imported before "ready" is printed, so the parent knows both windows
    // have read it before either adds anything.
    Fixture f;
    f.c.mnuAutoSave->setChecked(true);
    f.history->ImportAutomaticHistory(automatic, {});
    std::cout << "ready" << std::endl;
    std::string command;
    int red = 0, green = 0, blue = 0;
    // Whitespace-separated words are read until the input ends. If the parent closes the input
    // without "close", the result is 1, which fails the parent's exit-code check.
    while (std::cin >> command) {
        if (command == "close") {
            f.history->SaveHistoryOnExit(automatic);
            return 0;
        }
        // A malformed "add" sets the stream's fail state, so the next read of a command fails and
        // the loop ends.
        if (command == "add" && std::cin >> red >> green >> blue) {
            f.add(red, green, blue);
            // std::endl flushes, so the parent's readLine sees the reply without waiting for a
            // buffer to fill.
            std::cout << "added" << std::endl;
        }
    }
    return 1;
}

// Waits for a line of a child's output.
bool answered(QProcess& child, const QByteArray& line) {
    // Each wait for more output may take up to 10 seconds. Only the next whole line is compared,
    // after trimming.
    while (!child.canReadLine())
        if (!child.waitForReadyRead(10000))
            return false;
    return child.readLine().trimmed() == line;
}

} // namespace

class tst_HistoryList : public QObject {
    Q_OBJECT

private slots:
    // init runs before every test function and every data row. The previous directory is deleted
    // as it is replaced, so each run starts empty.
    void init() { tmp.reset(new QTemporaryDir); }

    void popupMenuFollowsSelection_data();
    void popupMenuFollowsSelection();
    void copyFormats_data();
    void copyFormats();
    void addingBeyondThirtyDropsOnlyTheOldest();
    void menuItemsActOnSelectedEntry();
    void doubleClick_data();
    void doubleClick();
    void deleteRemovesSelectedEntryOnce();
    void droppedColor_data();
    void droppedColor();
    void addButtonTakesBoxTexts_data();
    void addButtonTakesBoxTexts();
    void dialogsToggleTopmost_data();
    void dialogsToggleTopmost();
    void exportAndImportThroughDialog();
    void importRulesApplyToList_data();
    void importRulesApplyToList();
    void longImportedListShrinksByNothing();
    void startupAndShutdownFiles();
    void exitKeepsFileTheListDidNotStartFrom_data();
    void exitKeepsFileTheListDidNotStartFrom();
    void twoProgramsClosingOneAfterTheOtherLoseNothing();
    void startRemovesWhatAKilledSaveLeft();
    void failedExitSaveIsLoggedAndGoesElsewhere_data();
    void failedExitSaveIsLoggedAndGoesElsewhere();
    void textBytesSurviveImportExportAndExit_data();
    void textBytesSurviveImportExportAndExit();
    void commandLineFileNameThatIsNotUtf8();
    void longTextIsShownCutAndExportedWhole();
    void importPalette_data();
    void importPalette();
    void exportPaletteThroughDialog();
    void failedPaletteExportSaysSo();
    void droppedPaletteFileImports_data();
    void droppedPaletteFileImports();

private:
    QString path(const QString& name) const { return tmp->filePath(name); }
    std::unique_ptr<QTemporaryDir> tmp;
};

// Each row gives the number of entries, the index selected beforehand (-1 for none), whether the
// right click lands on row 1 or below the rows, and the expected menu states.
void tst_HistoryList::popupMenuFollowsSelection_data() {
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("clickOnEntry");
    QTest::addColumn<QList<bool>>("expected");
    // Export, Import, Set Color, Delete, Clear, Launch, Copy As, Save on Exit.
    const QList<bool> withEntry{true, true, true, true, true, true, true, true};
    // With no selection only the items that need an entry are off: Set Color, Delete, Launch and
    // Copy As.
    const QList<bool> withoutEntry{true, true, false, false, true, false, false, true};
    QTest::newRow("entry selected, click on another") << 3 << 0 << true << withEntry;
    QTest::newRow("entry selected, click on it") << 3 << 1 << true << withEntry;
    QTest::newRow("entry selected, click beside the entries") << 3 << 2 << false << withEntry;
    QTest::newRow("no entry selected, click on one") << 3 << -1 << true << withoutEntry;
    QTest::newRow("no entry selected, click beside the entries")
        << 3 << -1 << false << withoutEntry;
    // With an empty list, Export is off as well.
    QTest::newRow("empty list") << 0 << -1 << false
                                << QList<bool>{false, true, false, false, true, false, false, true};
}

// The menu acts on the entry selected before the right click: the click
// selects nothing, and the menu's states follow that selection.
void tst_HistoryList::popupMenuFollowsSelection() {
    QFETCH(int, entries);
    QFETCH(int, selected);
    QFETCH(bool, clickOnEntry);
    QFETCH(QList<bool>, expected);
    Fixture f;
    for (int i = 0; i < entries; ++i)
        f.add(i, 0, 0);
    f.list->setListIndex(selected);
    // Start from the opposite of what is expected, so every state is really set.
    f.history->EnableHistoryMenu(selected < 0);
    // Row 1 is the second entry, so in the "click on it" row the click lands on the selected
    // entry.
    const QPoint at = clickOnEntry ? f.itemCenter(1) : f.emptyPlace();
    QTest::mouseClick(f.list->viewport(), Qt::RightButton, {}, at);
    QCOMPARE(f.list->ListIndex(), selected);
    QCOMPARE(f.menuState(), expected);
    QTRY_VERIFY(f.c.mnuPopUp->isVisible());
    f.c.mnuPopUp->hide();

    // A left click selects as usual and recomputes the states, without a menu.
    f.history->EnableHistoryMenu(!clickOnEntry);
    QTest::mouseClick(f.list->viewport(), Qt::LeftButton, {}, at);
    // A left click on row 1 selects it; a left click below the rows leaves nothing selected.
    QCOMPARE(f.list->ListIndex(), clickOnEntry ? 1 : -1);
    QCOMPARE(f.menuState()[2], clickOnEntry);
    QVERIFY(!f.c.mnuPopUp->isVisible());
}

// Each row gives a colour value, the Copy As index and the clipboard text expected.
void tst_HistoryList::copyFormats_data() {
    QTest::addColumn<ColorRef>("color");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("text");
    QTest::newRow("red standard") << 255 << 0 << "#ff0000";
    QTest::newRow("red inverted") << 255 << 1 << "#0000ff";
    QTest::newRow("red rgb") << 255 << 2 << "RGB(255, 0, 0)";
    QTest::newRow("red long") << 255 << 3 << "255";
    // 33023 is 0x0080FF with red in the low byte, so the standard form is #ff8000 and the inverted
    // form reverses the bytes to #0080ff.
    QTest::newRow("orange standard") << 33023 << 0 << "#ff8000";
    QTest::newRow("orange inverted") << 33023 << 1 << "#0080ff";
    QTest::newRow("orange rgb") << 33023 << 2 << "RGB(255, 128, 0)";
    QTest::newRow("orange long") << 33023 << 3 << "33023";
    // A hand-edited file can hold any 32-bit number.
    QTest::newRow("negative standard") << -1 << 0 << "#ffffff";
    QTest::newRow("negative rgb") << -1 << 2 << "RGB(-1, -1, -1)";
    // 0x1000000 is 256 * 65536, so the blue part comes out as 256 and is not cut to a byte.
    QTest::newRow("beyond ffffff rgb") << 0x1000000 << 2 << "RGB(0, 0, 256)";
}

void tst_HistoryList::copyFormats() {
    QFETCH(ColorRef, color);
    QFETCH(int, format);
    QFETCH(QString, text);
    Fixture f;
    // The tested colour sits between two other entries, so copying the wrong row would give a
    // different text.
    f.add(1, 2, 3);
    f.history->AddToHistory(color, "entry");
    f.add(4, 5, 6);
    f.list->setListIndex(1);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A known text is placed first so an unchanged clipboard can be told apart from a copy.
    clipboard->setText("before");
    // The Copy As actions are indexed by size_t, so the int format is cast.
    f.c.mnuCopyas[static_cast<std::size_t>(format)]->trigger();
    QCOMPARE(clipboard->text(), text);

    // Without a selection nothing is copied.
    f.list->setListIndex(-1);
    clipboard->setText("before");
    f.c.mnuCopyas[static_cast<std::size_t>(format)]->trigger();
    QCOMPARE(clipboard->text(), QString("before"));
}

// The first 30 entries are all kept; the 31st removes only row 0 ("R:1") and is appended at row
// 29.
void tst_HistoryList::addingBeyondThirtyDropsOnlyTheOldest() {
    Fixture f;
    for (int i = 1; i <= 30; ++i)
        f.add(i, 0, 0);
    QCOMPARE(f.list->ListCount(), 30);
    // Each added entry becomes the selection, so after the loop the last row is selected.
    QCOMPARE(f.list->ListIndex(), 29);
    f.list->setListIndex(3);
    // Duplicates are kept.
    f.add(30, 0, 0);
    QCOMPARE(f.list->ListCount(), 30);
    QCOMPARE(f.list->ItemText(0), QString("R:2 G:0 B:0"));
    QCOMPARE(f.list->ItemText(28), QString("R:30 G:0 B:0"));
    QCOMPARE(f.list->ItemText(29), QString("R:30 G:0 B:0"));
    // ItemData holds the packed colour, here red 30 alone.
    QCOMPARE(f.list->ItemData(29), 30);
    QCOMPARE(f.list->ListIndex(), 29);
}

void tst_HistoryList::menuItemsActOnSelectedEntry() {
    Fixture f;
    f.add(255, 0, 0);
    f.add(0, 255, 0);
    f.list->setListIndex(0);
    // Enabling every item first means only the handlers' own selection checks can stop the actions
    // tested below.
    f.history->EnableHistoryMenu(true);
    f.c.mnuSetColor->trigger();
    f.c.mnuColorScheme->trigger();
    // Set Color and Launch both pass the colour of row 0, the selected red entry.
    QCOMPARE(f.host.setColors, QList<ColorRef>{255});
    QCOMPARE(f.host.launched, QList<ColorRef>{255});

    f.c.mnuDeleteHistoryItem->trigger();
    QCOMPARE(f.texts(), QStringList{"R:0 G:255 B:0"});

    // Nothing selected: nothing happens.
    f.history->EnableHistoryMenu(true);
    f.c.mnuSetColor->trigger();
    f.c.mnuColorScheme->trigger();
    f.c.mnuDeleteHistoryItem->trigger();
    QCOMPARE(f.host.setColors.size(), 1);
    QCOMPARE(f.host.launched.size(), 1);
    QCOMPARE(f.list->ListCount(), 1);

    f.c.mnuClearHistory->trigger();
    QCOMPARE(f.list->ListCount(), 0);
    // Clearing the list brings the empty-list menu states.
    QCOMPARE(f.menuState(), (QList<bool>{false, true, false, false, true, false, false, true}));

    // Triggering the checkable item toggles its check each time.
    f.c.mnuAutoSave->trigger();
    QVERIFY(f.c.mnuAutoSave->isChecked());
    f.c.mnuAutoSave->trigger();
    QVERIFY(!f.c.mnuAutoSave->isChecked());
}

void tst_HistoryList::doubleClick_data() {
    QTest::addColumn<bool>("ctrlDown");
    QTest::newRow("plain") << false;
    QTest::newRow("with CTRL") << true;
}

void tst_HistoryList::doubleClick() {
    QFETCH(bool, ctrlDown);
    Fixture f;
    f.add(255, 128, 0);
    f.add(0, 0, 255);
    // The selection is cleared first, so the double click must select row 0 itself.
    f.list->setListIndex(-1);
    f.host.ctrlDown = ctrlDown;
    // Row 0 is orange, 33023. Without Ctrl it is sent to SetColor; with Ctrl it goes to
    // LaunchColorScheme instead.
    QTest::mouseDClick(f.list->viewport(), Qt::LeftButton, {}, f.itemCenter(0));
    QCOMPARE(f.list->ListIndex(), 0);
    QCOMPARE(f.host.setColors, ctrlDown ? QList<ColorRef>{} : QList<ColorRef>{33023});
    QCOMPARE(f.host.launched, ctrlDown ? QList<ColorRef>{33023} : QList<ColorRef>{});
    // The Ctrl state was taken through TakeCtrlDown, which leaves it false.
    QVERIFY(!f.host.ctrlDown);
}

void tst_HistoryList::deleteRemovesSelectedEntryOnce() {
    Fixture f;
    f.add(1, 0, 0);
    f.add(2, 0, 0);
    f.add(3, 0, 0);
    // The list needs focus for keyClick to deliver the Delete key to it.
    f.list->setFocus();
    f.list->setListIndex(1);
    QTest::keyClick(f.list, Qt::Key_Delete);
    QCOMPARE(f.texts(), (QStringList{"R:1 G:0 B:0", "R:3 G:0 B:0"}));
    // No neighbour inherits the selection: the window's own Delete handling,
    // which runs on the key's release, then removes nothing more.
    QCOMPARE(f.list->ListIndex(), -1);
    // With nothing selected, a direct DeleteHistoryItem call and a second Delete key both remove
    // nothing.
    f.history->DeleteHistoryItem();
    QTest::keyClick(f.list, Qt::Key_Delete);
    QCOMPARE(f.list->ListCount(), 2);

    // With one entry left, Export and Set Color keep their enabled states; deleting the last entry
    // then brings the empty-list states.
    f.history->EnableHistoryMenu(true);
    f.list->setListIndex(0);
    QTest::keyClick(f.list, Qt::Key_Delete);
    QVERIFY(f.c.mnuExport->isEnabled());
    QVERIFY(f.c.mnuSetColor->isEnabled());
    f.list->setListIndex(0);
    QTest::keyClick(f.list, Qt::Key_Delete);
    QCOMPARE(f.list->ListCount(), 0);
    QCOMPARE(f.menuState(), (QList<bool>{false, true, false, false, true, false, false, true}));
}

// Each row gives the colour data and text placed in the dropped MIME data, and whether the drop is
// taken.
void tst_HistoryList::droppedColor_data() {
    QTest::addColumn<QVariant>("colorData");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::newRow("color data") << QVariant(QColor(255, 128, 0)) << QString() << true;
    // Colour data wins over text: the "#000000" text is ignored and orange is added.
    QTest::newRow("color data before text")
        << QVariant(QColor(255, 128, 0)) << QString("#000000") << true;
    QTest::newRow("hex text") << QVariant() << QString("#FF8000") << true;
    // Blanks and a newline around the hex text are ignored.
    QTest::newRow("hex text with blanks") << QVariant() << QString(" #ff8000\n") << true;
    // Text is taken only as "#" followed by exactly six hex digits, in either case; the rows below
    // fail one part of that rule each.
    QTest::newRow("no hash") << QVariant() << QString("ff8000") << false;
    QTest::newRow("short") << QVariant() << QString("#ff800") << false;
    QTest::newRow("not hex") << QVariant() << QString("#ff800g") << false;
    QTest::newRow("other text") << QVariant() << QString("R:255 G:128 B:0") << false;
}

void tst_HistoryList::droppedColor() {
    QFETCH(QVariant, colorData);
    QFETCH(QString, text);
    QFETCH(bool, taken);
    Fixture f;
    f.add(1, 2, 3);
    // The selection is cleared first, so the new entry becoming selected can be seen.
    f.list->setListIndex(-1);
    QMimeData data;
    if (colorData.isValid())
        data.setColorData(colorData);
    if (!text.isNull())
        data.setText(text);
    QCOMPARE(dropOnto(f.list, &data), taken);
    if (taken) {
        // A taken drop appends the colour with its "R: G: B:" text and selects it.
        QCOMPARE(f.texts(), (QStringList{"R:1 G:2 B:3", "R:255 G:128 B:0"}));
        QCOMPARE(f.list->ItemData(1), 33023);
        QCOMPARE(f.list->ListIndex(), 1);
    } else {
        QCOMPARE(f.texts(), QStringList{"R:1 G:2 B:3"});
    }
}

// Each row gives the three box texts, the entry text expected (empty when nothing is added) and
// the packed colour.
void tst_HistoryList::addButtonTakesBoxTexts_data() {
    QTest::addColumn<QString>("red");
    QTest::addColumn<QString>("green");
    QTest::addColumn<QString>("blue");
    QTest::addColumn<QString>("text");
    QTest::addColumn<ColorRef>("color");
    QTest::newRow("orange") << "255"
                            << "128"
                            << "0"
                            << "R:255 G:128 B:0" << 33023;
    QTest::newRow("white") << "255"
                           << "255"
                           << "255"
                           << "R:255 G:255 B:255" << 0xFFFFFF;
    // The text keeps the boxes' texts as they stand.
    QTest::newRow("leading zeros") << "007"
                                   << "0"
                                   << "10"
                                   << "R:007 G:0 B:10" << 7 + 10 * 65536;
    // A box without a number adds nothing (empty text = nothing).
    QTest::newRow("empty box") << "255"
                               << ""
                               << "0"
                               << "" << 0;
    QTest::newRow("not a number") << "255"
                                  << "1x"
                                  << "0"
                                  << "" << 0;
    // 70000 does not fit in 16 bits, so the click adds nothing.
    QTest::newRow("beyond 16 bits") << "70000"
                                    << "0"
                                    << "0"
                                    << "" << 0;
}

void tst_HistoryList::addButtonTakesBoxTexts() {
    QFETCH(QString, red);
    QFETCH(QString, green);
    QFETCH(QString, blue);
    QFETCH(QString, text);
    QFETCH(ColorRef, color);
    Fixture f;
    f.host.rgb = {red, green, blue};
    // The click makes the list read the box texts through the host's CurrentRgbTexts.
    QTest::mouseClick(f.cmdHistoryAdd, Qt::LeftButton);
    if (text.isEmpty()) {
        QCOMPARE(f.list->ListCount(), 0);
        return;
    }
    QCOMPARE(f.texts(), QStringList{text});
    QCOMPARE(f.list->ItemData(0), color);
    QCOMPARE(f.list->ListIndex(), 0);
}

void tst_HistoryList::dialogsToggleTopmost_data() {
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("cancelled") << Outcome::Cancelled;
    // A failed dialog gives no file name; nothing can be read or written.
    QTest::newRow("failed") << Outcome::Failed;
}

void tst_HistoryList::dialogsToggleTopmost() {
    QFETCH(Outcome, outcome);
    Fixture f;
    f.add(255, 0, 0);
    FakeFileDialogService dialogs;
    // The fake returns this outcome with no file name.
    dialogs.answer = {outcome, QString()};

    f.c.mnuExport->trigger();
    QCOMPARE(dialogs.requests.size(), 1);
    QCOMPARE(dialogs.requests.last().mode, tinqua::history::FileDialogRequest::Mode::Save);
    // The window loses its topmost state before the dialog and gets it back after: false, then
    // true.
    QCOMPARE(f.host.topMost, (QList<bool>{false, true}));

    f.host.topMost.clear();
    f.c.mnuImport->trigger();
    QCOMPARE(dialogs.requests.size(), 2);
    QCOMPARE(dialogs.requests.last().mode, tinqua::history::FileDialogRequest::Mode::Open);
    QCOMPARE(f.host.topMost, (QList<bool>{false, true}));
    QCOMPARE(f.texts(), QStringList{"R:255 G:0 B:0"});
    // Neither dialog writes or creates a file.
    QVERIFY(QDir(tmp->path()).isEmpty());
}

void tst_HistoryList::exportAndImportThroughDialog() {
    Fixture f;
    f.add(255, 0, 0);
    f.add(0, 0, 255);
    FakeFileDialogService dialogs;
    // A non-ASCII folder name reaches the file system unchanged.
    QVERIFY(QDir(tmp->path()).mkdir(QStringLiteral("Farben \u00e4")));
    const QString file = path(QStringLiteral("Farben \u00e4/colors.tqc"));
    dialogs.answer = {Outcome::Accepted, file};
    f.c.mnuExport->trigger();
    // Each entry is written as "text,colour" with CR LF, and an empty CR LF line closes the file.
    // Blue 0,0,255 packs to 255 * 65536 = 16711680.
    QCOMPARE(readBytes(file), QByteArray("R:255 G:0 B:0,255\r\nR:0 G:0 B:255,16711680\r\n\r\n"));
    QCOMPARE(f.host.topMost, (QList<bool>{false, true}));

    f.c.mnuClearHistory->trigger();
    f.host.topMost.clear();
    f.c.mnuImport->trigger();
    QCOMPARE(f.texts(), (QStringList{"R:255 G:0 B:0", "R:0 G:0 B:255"}));
    QCOMPARE(f.list->ItemData(1), 16711680);
    // An import leaves nothing selected.
    QCOMPARE(f.list->ListIndex(), -1);
    QCOMPARE(f.host.topMost, (QList<bool>{false, true}));
    // After this import every menu item is enabled, though nothing is selected.
    QCOMPARE(f.menuState(), (QList<bool>{true, true, true, true, true, true, true, true}));

    // A name given by the caller asks nothing and leaves the window as it is.
    dialogs.requests.clear();
    f.host.topMost.clear();
    // A name passed directly skips the dialog, so no request is made and the topmost state is
    // untouched.
    f.history->ExportHistory(path("named.tqc"));
    f.history->ImportHistory(path("named.tqc"));
    QVERIFY(dialogs.requests.isEmpty());
    QVERIFY(f.host.topMost.isEmpty());
    QCOMPARE(f.list->ListCount(), 2);
}

// Each row gives the file bytes (empty means no file is written), the list expected afterwards,
// and whether Set Color ends up enabled.
void tst_HistoryList::importRulesApplyToList_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("menuEnabled");
    const QStringList before{"R:1 G:2 B:3"};
    // An empty line is skipped and reading goes on. A line with two commas gives the text before
    // the first one. The last line is taken even without a CR LF.
    QTest::newRow("complete") << QByteArray("R:255 G:0 B:0,255\r\n\r\nX,7,9\r\nlast,8")
                              << QStringList{"R:255 G:0 B:0", "X", "last"} << true;
    // A file holding only CR LF clears the list and still enables the menu.
    QTest::newRow("empty history") << QByteArray("\r\n") << QStringList{} << true;
    // A line without a comma stops the import. The entries read before it replace the list, and
    // the menu stays off.
    QTest::newRow("bad line stops")
        << QByteArray("A,1\r\nno comma\r\nB,2\r\n") << QStringList{"A"} << false;
    // A file with no CR LF at all is refused, and the old list stays.
    QTest::newRow("no CR LF") << QByteArray("A,1\n") << before << false;
    QTest::newRow("missing file") << QByteArray() << before << false;
}

void tst_HistoryList::importRulesApplyToList() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, texts);
    QFETCH(bool, menuEnabled);
    Fixture f;
    f.add(1, 2, 3);
    // The menu starts disabled, so an enabled Set Color shows the import turned it on.
    f.history->EnableHistoryMenu(false);
    const QString file = path("in.tqc");
    if (!bytes.isEmpty())
        QVERIFY(writeBytes(file, bytes));
    f.history->ImportHistory(file);
    QCOMPARE(f.texts(), texts);
    QCOMPARE(f.c.mnuSetColor->isEnabled(), menuEnabled);
}

// An import keeps all 35 entries and is not cut to 30. One later add removes only the oldest, so
// the count stays 35 and the new entry is selected at row 34.
void tst_HistoryList::longImportedListShrinksByNothing() {
    Fixture f;
    QByteArray bytes;
    for (int i = 1; i <= 35; ++i)
        bytes += "R:" + QByteArray::number(i) + " G:0 B:0," + QByteArray::number(i) + "\r\n";
    QVERIFY(writeBytes(path("long.tqc"), bytes));
    f.history->ImportHistory(path("long.tqc"));
    QCOMPARE(f.list->ListCount(), 35);
    f.add(0, 0, 255);
    QCOMPARE(f.list->ListCount(), 35);
    QCOMPARE(f.list->ItemText(0), QString("R:2 G:0 B:0"));
    QCOMPARE(f.list->ItemText(34), QString("R:0 G:0 B:255"));
    QCOMPARE(f.list->ListIndex(), 34);
}

void tst_HistoryList::startupAndShutdownFiles() {
    Fixture f;
    FakeFileDialogService dialogs;
    const QString automatic = path("history.tqc");
    const QString commandLine = path("given.tqc");
    QVERIFY(writeBytes(automatic, "auto,1\r\n"));
    QVERIFY(writeBytes(commandLine, "given,2\r\n"));

    // Not checked: the automatic file is neither read nor written.
    f.history->ImportAutomaticHistory(automatic, {});
    QCOMPARE(f.list->ListCount(), 0);
    f.add(9, 0, 0);
    f.history->SaveHistoryOnExit(automatic);
    QCOMPARE(readBytes(automatic), QByteArray("auto,1\r\n"));

    f.c.mnuAutoSave->setChecked(true);
    // A file on the command line wins over the automatic one.
    f.history->ImportAutomaticHistory(automatic, fsPath(commandLine));
    QCOMPARE(f.texts(), QStringList{"R:9 G:0 B:0"});
    // The command-line import replaces the list.
    f.history->ImportCommandLineHistory(fsPath(commandLine));
    QCOMPARE(f.texts(), QStringList{"given"});
    // With no command-line file, the automatic file is read.
    f.history->ImportAutomaticHistory(automatic, {});
    QCOMPARE(f.texts(), QStringList{"auto"});
    // No command-line file: no dialog.
    f.history->ImportCommandLineHistory({});
    QVERIFY(dialogs.requests.isEmpty());

    f.add(0, 0, 255);
    f.history->SaveHistoryOnExit(automatic);
    // The exit save writes the list read from the automatic file plus the new entry, then the
    // closing empty line.
    QCOMPARE(readBytes(automatic), QByteArray("auto,1\r\nR:0 G:0 B:255,16711680\r\n\r\n"));
}

// Each row gives the automatic file's bytes (null: no file), the command-line case, whether saving
// was on at start, the bytes expected after the exit save, and whether the old file must survive
// as history.tqc.bak.
void tst_HistoryList::exitKeepsFileTheListDidNotStartFrom_data() {
    QTest::addColumn<QByteArray>("automatic");
    QTest::addColumn<QString>("commandLine"); // "", "missing" or "given"
    QTest::addColumn<bool>("checkedAtStart");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<bool>("kept");
    const QByteArray whole = "A,1\r\nB,2\r\n\r\n";
    // When the list started from the whole automatic file, saving over it keeps no copy.
    QTest::newRow("whole file read") << whole << "" << true << whole << false;
    QTest::newRow("bad line stopped the import")
        << QByteArray("A,1\r\nbad\r\nB,2\r\n") << "" << true << QByteArray("A,1\r\n\r\n") << true;
    QTest::newRow("file without CR LF not taken")
        << QByteArray("A,1") << "" << true << QByteArray("\r\n") << true;
    QTest::newRow("command-line file missing")
        << whole << "missing" << true << QByteArray("\r\n") << true;
    QTest::newRow("command-line file given")
        << whole << "given" << true << QByteArray("given,2\r\n\r\n") << true;
    // Here the list came from the command-line file, yet no backup is made, because the automatic
    // file already held exactly what is written.
    QTest::newRow("command-line file equal to the automatic one")
        << QByteArray("given,2\r\n\r\n") << "given" << true << QByteArray("given,2\r\n\r\n")
        << false;
    // Saving was off at start, so the automatic file was never read; its contents are therefore
    // kept as .bak.
    QTest::newRow("saving turned on after start-up")
        << whole << "" << false << QByteArray("\r\n") << true;
    // With no file before, there is nothing to back up.
    QTest::newRow("no automatic file yet")
        << QByteArray() << "" << true << QByteArray("\r\n") << false;
}

void tst_HistoryList::exitKeepsFileTheListDidNotStartFrom() {
    QFETCH(QByteArray, automatic);
    QFETCH(QString, commandLine);
    QFETCH(bool, checkedAtStart);
    QFETCH(QByteArray, written);
    QFETCH(bool, kept);
    Fixture f;
    const QString file = path("history.tqc");
    // A null array means no automatic file; an empty but non-null array would still create one.
    if (!automatic.isNull())
        QVERIFY(writeBytes(file, automatic));
    QString given;
    if (commandLine == "given") {
        given = path("given.tqc");
        QVERIFY(writeBytes(given, "given,2\r\n"));
    } else if (commandLine == "missing") {
        given = path("missing.tqc");
    }
    f.c.mnuAutoSave->setChecked(checkedAtStart);
    f.history->ImportAutomaticHistory(file, fsPath(given));
    f.history->ImportCommandLineHistory(fsPath(given));
    // Saving is always on at exit, so every row writes the file.
    f.c.mnuAutoSave->setChecked(true);
    f.history->SaveHistoryOnExit(file);

    QCOMPARE(readBytes(file), written);
    QStringList expected{"history.tqc"};
    if (kept)
        expected << "history.tqc.bak";
    // Hidden files are listed too, so a leftover temporary from the save would make the list
    // differ.
    QCOMPARE(QDir(tmp->path()).entryList({"history.tqc*"}, QDir::Files | QDir::Hidden, QDir::Name),
             expected);
    if (kept)
        QCOMPARE(readBytes(file + ".bak"), automatic);
}

void tst_HistoryList::twoProgramsClosingOneAfterTheOtherLoseNothing() {
    const QString automatic = path("history.tqc");
    QVERIFY(writeBytes(automatic, "start,1\r\n\r\n"));
    // The variable makes each child, run from this same executable, enter historyWindowAsChild in
    // main instead of running the tests.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TINQUA_CHILD_HISTORY", automatic);
    QProcess first, second;
    // Both children have read the automatic file before either adds a colour.
    for (QProcess* program : {&first, &second}) {
        program->setProcessEnvironment(environment);
        program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program->start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(answered(*program, "ready"));
    }
    first.write("add 255 0 0\n");
    QVERIFY(answered(first, "added"));
    second.write("add 0 0 255\n");
    QVERIFY(answered(second, "added"));
    for (QProcess* program : {&first, &second}) {
        // Each child is closed and waited for in turn, so the two exit saves never overlap.
        program->write("close\n");
        QVERIFY(program->waitForFinished(10000));
        QCOMPARE(program->exitCode(), 0);
    }
    // the second wrote last; what the first wrote is kept beside it
    QCOMPARE(readBytes(automatic), QByteArray("start,1\r\nR:0 G:0 B:255,16711680\r\n\r\n"));
    // The second child did not start from the file the first one wrote, so that file is kept as
    // .bak.
    QCOMPARE(readBytes(automatic + ".bak"), QByteArray("start,1\r\nR:255 G:0 B:0,255\r\n\r\n"));
}

void tst_HistoryList::startRemovesWhatAKilledSaveLeft() {
    Fixture f;
    const QString automatic = path("history.tqc");
    QVERIFY(writeBytes(automatic, "A,1\r\n\r\n"));
    // a save killed a moment ago, and one another program is running now
    const QString killed = path(".history.tqc.k1lled00.tmp");
    const QString running = path(".history.tqc.runn1ng0.tmp");
    QVERIFY(writeBytes(killed, "A,1\r\nB,"));
    QVERIFY(writeBytes(running, "A,1\r\nC,"));
    QProcess holder;
    // flock holds a lock on the running file while the shell lives. "echo locked" reports that the
    // lock is taken, and "read line" keeps the shell waiting on its input.
    holder.start("flock", {running, "-c", "echo locked; read line"});
    if (!holder.waitForStarted())
        QSKIP("the flock command is not installed");
    QVERIFY(answered(holder, "locked"));
    // The import runs while the lock is held. It must remove the unlocked leftover, keep the
    // locked one and leave history.tqc as it was.
    f.history->ImportAutomaticHistory(automatic, {});
    holder.closeWriteChannel(); // its shell ends, and the lock with it
    QVERIFY(holder.waitForFinished(10000));
    QVERIFY(!QFile::exists(killed));
    QVERIFY(QFile::exists(running));
    QCOMPARE(readBytes(automatic), QByteArray("A,1\r\n\r\n"));
}

// Each row gives the automatic file's path and the fallback folder, both relative to the temporary
// folder, and where the history ends up.
void tst_HistoryList::failedExitSaveIsLoggedAndGoesElsewhere_data() {
    QTest::addColumn<QString>("automatic");
    QTest::addColumn<QString>("fallbackFolder");
    QTest::addColumn<QString>("savedTo"); // empty: nowhere
    // "program" is a plain file, so nothing can be created inside it; the save goes to history.tqc
    // in the user folder.
    QTest::newRow("program folder cannot be written") << "program/history.tqc"
                                                      << "user"
                                                      << "user/history.tqc";
    // data/history.tqc is a folder, so it cannot be written as a file. The fallback is the same
    // folder, so the name history-unsaved.tqc is used there instead.
    QTest::newRow("the automatic file is in the data folder") << "data/history.tqc"
                                                              << "data"
                                                              << "data/history-unsaved.tqc";
    // The fallback folder also lies under the "program" file, so both saves fail.
    QTest::newRow("nowhere") << "program/history.tqc"
                             << "program/data"
                             << "";
}

void tst_HistoryList::failedExitSaveIsLoggedAndGoesElsewhere() {
    QFETCH(QString, automatic);
    QFETCH(QString, fallbackFolder);
    QFETCH(QString, savedTo);
    Fixture f;
    // The recorder gathers the texts of the messages meant for the user, compared at the end.
    tinqua::test::MessageRecorder messages;
    // a file where the program folder should be; a folder in the data
    // folder's history.tqc's place
    QVERIFY(writeBytes(path("program"), "not a folder"));
    QVERIFY(QDir(tmp->path()).mkpath("data/history.tqc"));
    f.c.mnuAutoSave->setChecked(true);
    f.add(1, 2, 3);
    // ignoreMessage both keeps the expected warning from failing the test and makes QTest fail it
    // if the warning never appears.
    QTest::ignoreMessage(QtWarningMsg, qPrintable("cannot save the history to " + path(automatic)));
    if (savedTo.isEmpty())
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable("cannot save the history to " +
                                        path(fallbackFolder + "/history.tqc") + " either"));
    else
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable("saved the history to " + path(savedTo) + " instead"));
    // The second argument gives the folder to try when the automatic file cannot be written.
    f.history->SaveHistoryOnExit(path(automatic), path(fallbackFolder));

    QString expected = "The color history could not be saved to \"" + path(automatic) + "\".";
    if (!savedTo.isEmpty()) {
        // 1,2,3 packs to 1 + 2 * 256 + 3 * 65536 = 197121.
        QCOMPARE(readBytes(path(savedTo)), QByteArray("R:1 G:2 B:3,197121\r\n\r\n"));
        expected += " It was saved to \"" + path(savedTo) + "\" instead.";
    }
    // Exactly one user message is expected, and it names the fallback file only when one was
    // written.
    QCOMPARE(messages.texts, QStringList{expected});
}

// Each row gives the raw bytes of an entry's text in the file and the string the list must show
// for them.
void tst_HistoryList::textBytesSurviveImportExportAndExit_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Latin-1 from another system")
        << QByteArray("\xc4pfel gr\xfcn") << "\u00c4pfel gr\u00fcn";
    QTest::newRow("UTF-8") << QByteArray("\xc3\x84pfel") << "\u00c4pfel";
    // A UTF-8 sequence cut short is not valid UTF-8, so each byte is shown as its own Latin-1
    // character.
    QTest::newRow("cut UTF-8 sequence") << QByteArray("a\xc3") << "a\u00c3";
    // Every byte from 0x80 to 0xff, which is not valid UTF-8 as a whole, must show as the
    // character with the same code.
    QTest::newRow("every high byte") <<
        [] {
            QByteArray bytes;
            for (int c = 0x80; c <= 0xff; ++c)
                bytes += static_cast<char>(c);
            return bytes;
        }()
                                     << [] {
                                            QString text;
                                            for (int c = 0x80; c <= 0xff; ++c)
                                                text += QChar(c);
                                            return text;
                                        }();
}

void tst_HistoryList::textBytesSurviveImportExportAndExit() {
    QFETCH(QByteArray, text);
    QFETCH(QString, shown);
    Fixture f;
    // One plain entry is followed by the tested text with colour 255, then the closing empty line.
    const QByteArray bytes = "R:1 G:2 B:3,197121\r\n" + text + ",255\r\n\r\n";
    const QString automatic = path("history.tqc");
    QVERIFY(writeBytes(automatic, bytes));
    f.c.mnuAutoSave->setChecked(true);
    f.history->ImportAutomaticHistory(automatic, {});
    QCOMPARE(f.texts(), (QStringList{"R:1 G:2 B:3", shown}));
    // The model's display data shows the same text as ItemText.
    QCOMPARE(f.list->model()->index(1, 0).data().toString(), shown);

    // Export, import, a second export and the exit save must all give back the original bytes, so
    // the text is not re-encoded on the way.
    f.history->ExportHistory(path("export.tqc"));
    QCOMPARE(readBytes(path("export.tqc")), bytes);
    f.history->ImportHistory(path("export.tqc"));
    f.history->ExportHistory(path("again.tqc"));
    QCOMPARE(readBytes(path("again.tqc")), bytes);
    f.history->SaveHistoryOnExit(automatic);
    QCOMPARE(readBytes(automatic), bytes);
}

void tst_HistoryList::commandLineFileNameThatIsNotUtf8() {
    Fixture f;
    // "f\xe4rben.tqc" as a Latin-1 system names it: not valid UTF-8.
    const std::filesystem::path file =
        fsPath(tmp->path()) / std::filesystem::path(std::string("f\xe4rben.tqc"));
    {
        // The history line is written under that exact byte name.
        std::ofstream raw(file, std::ios::binary);
        QVERIFY(raw);
        raw << "R:0 G:0 B:255,16711680\r\n";
    }
    // The std::filesystem path is passed as it is.
    f.history->ImportCommandLineHistory(file);
    QCOMPARE(f.texts(), QStringList{"R:0 G:0 B:255"});

    // A palette of such a name is read too, and the message names it.
    tinqua::test::MessageRecorder messages;
    const std::filesystem::path palette =
        fsPath(tmp->path()) / std::filesystem::path(std::string("f\xe4rben.gpl"));
    {
        std::ofstream raw(palette, std::ios::binary);
        QVERIFY(raw);
        raw << "GIMP Palette\n1 2 3\n";
    }
    f.history->ImportCommandLineHistory(palette);
    QCOMPARE(f.texts(), QStringList{"R:1 G:2 B:3"});
    // The palette import reports once, with its count message.
    QCOMPARE(messages.texts.size(), 1);
#ifdef Q_OS_WIN
    // Windows reads the narrow name in its code page: the message shows what that made of it.
    const QString shown = QString::fromStdU16String(palette.filename().u16string());
#else
    // Linux keeps the bytes; the one that is not UTF-8 shows as a replacement character.
    const QString shown = QStringLiteral("f\ufffdrben.gpl");
#endif
    QVERIFY2(messages.texts.constFirst().contains(shown), qPrintable(messages.texts.constFirst()));
}

void tst_HistoryList::longTextIsShownCutAndExportedWhole() {
    Fixture f;
    // A 5 MiB text in one entry.
    const QByteArray longText(5 * 1024 * 1024, 'x');
    const QByteArray bytes = "R:1 G:2 B:3,197121\r\n" + longText + ",255\r\n\r\n";
    QVERIFY(writeBytes(path("long.tqc"), bytes));
    f.history->ImportHistory(path("long.tqc"));
    QCOMPARE(f.list->ListCount(), 2);
    // The row shows the text's start and an ellipsis; the entry keeps it all.
    const QString shown = f.list->model()->index(1, 0).data().toString();
    // The shown text stays under 1024 characters and ends in an ellipsis (U+2026).
    QVERIFY2(shown.size() < 1024, qPrintable(QString::number(shown.size())));
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QVERIFY(shown.startsWith("xxxx"));
    // ItemText still holds all 5 MiB, and the colour is unaffected.
    QCOMPARE(f.list->ItemText(1).size(), longText.size());
    QCOMPARE(f.list->ItemData(1), 255);
    // Rows stay one line high and no wider than the list.
    const QRect row = f.list->visualRect(f.list->model()->index(1, 0));
    QCOMPARE(row.height(), f.list->visualRect(f.list->model()->index(0, 0)).height());
    QVERIFY(row.width() <= f.list->viewport()->width());
    f.history->ExportHistory(path("export.tqc"));
    // The export writes the whole text back, byte for byte.
    QCOMPARE(readBytes(path("export.tqc")), bytes);
}

// Each row gives a file name, its bytes (empty means the 100 MiB file below), the list expected
// afterwards, and the message with %1 standing for the file's path.
void tst_HistoryList::importPalette_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    const QStringList before{"R:1 G:2 B:3"};
    QByteArray forty = "GIMP Palette\n";
    QStringList newest;
    // Forty colours (i, 0, 0) named n. Only the last 30, i = 10 to 39, stay in the history.
    for (int i = 0; i < 40; ++i) {
        forty += QByteArray::number(i) + " 0 0\tn\n";
        if (i >= 10)
            newest << QString("R:%1 G:0 B:0").arg(i);
    }
    QTest::newRow("gimp, newest 30 kept")
        << "p.gpl" << forty << newest << "Colors read from \"%1\": 40. Kept in the history: 30.";
    // Both a hex field and an rgb array are read as colours.
    QTest::newRow("json") << "p.json"
                          << QByteArray(
                                 R"([{"name": "x", "hex": "#ff0000"}, {"rgb": [0, 0, 255]}])")
                          << QStringList{"R:255 G:0 B:0", "R:0 G:0 B:255"}
                          << "Colors read from \"%1\": 2. Kept in the history: 2.";
    // The message for this row expects one colour kept and one skipped as Lab.
    QTest::newRow("ase with a Lab colour")
        << "p.ase"
        << QByteArray::fromHex("41534546 0001 0000 00000002"
                               "0001 0000001C 0004 0052 0065 0064 0000"
                               "52474220 3F800000 00000000 00000000 0000"
                               "0001 0000001C 0004 004C 0061 0062 0000"
                               "4C414220 42C80000 00000000 00000000 0000")
        << QStringList{"R:255 G:0 B:0"}
        << "Colors read from \"%1\": 1. Kept in the history: 1. "
           "Skipped (Lab or another color model): 1.";
    // A bad line rejects the whole palette; the message names that line and the list stays as it
    // was.
    QTest::newRow("damaged gimp")
        << "p.gpl" << QByteArray("GIMP Palette\n1 2 3\n4 5\n") << before
        << "\"%1\" cannot be imported: line 3 holds no color. The color history is unchanged.";
    // The .ase extension selects the ASE reader, so GIMP text under that name is refused.
    QTest::newRow("wrong type")
        << "p.ase" << QByteArray("GIMP Palette\n1 2 3\n") << before
        << "\"%1\" cannot be imported: it is not an Adobe Swatch Exchange file of version 1. "
           "The color history is unchanged.";
    // The 100 MiB file is over the 16 MB limit, so it is refused.
    QTest::newRow("too large")
        << "big.json" << QByteArray() << before
        << "\"%1\" cannot be imported: the file is larger than 16 MB, too large for a palette. "
           "The color history is unchanged.";
    QTest::newRow("hex list") << "p.txt" << QByteArray("#010203\n#040506\n")
                              << QStringList{"R:1 G:2 B:3", "R:4 G:5 B:6"}
                              << "Colors read from \"%1\": 2. Kept in the history: 2.";
    // A history file saved as .txt reads as it did before palettes.
    QTest::newRow("history file named .txt")
        << "p.txt" << QByteArray("A,1\r\n") << QStringList{"A"} << QString();
    QTest::newRow("damaged hex list")
        << "p.txt" << QByteArray("#010203\nnot a colour\n") << before
        << "\"%1\" cannot be imported: line 2 holds no color. The color history is unchanged.";
    // A .pal file with GIMP content is read as a GIMP palette.
    QTest::newRow("gimp under another name")
        << "p.pal" << QByteArray("GIMP Palette\n1 2 3\n") << QStringList{"R:1 G:2 B:3"}
        << "Colors read from \"%1\": 1. Kept in the history: 1.";
}

void tst_HistoryList::importPalette() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    tinqua::test::MessageRecorder messages;
    Fixture f;
    f.add(1, 2, 3);
    const QString file = path(name);
    // Only the "too large" row has no bytes.
    if (bytes.isEmpty()) {
        // Sparse: its size is known at once; no byte of it is read.
        QFile big(file);
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(100 * 1024 * 1024));
    } else {
        QVERIFY(writeBytes(file, bytes));
    }
    f.history->ImportHistory(file);
    QCOMPARE(f.texts(), texts);
    // An empty message means none is expected. Otherwise %1 is filled with the file's full path.
    QCOMPARE(messages.texts, message.isEmpty() ? QStringList() : QStringList{message.arg(file)});
}

void tst_HistoryList::exportPaletteThroughDialog() {
    Fixture f;
    f.add(255, 0, 0);
    f.add(0x12, 0x34, 0x56);
    FakeFileDialogService dialogs;
    // The type chosen in the list gives a name typed without extension its own.
    dialogs.answer = {Outcome::Accepted, path("colors"), "GIMP Palette (*.gpl)"};
    f.c.mnuExport->trigger();
    // The palette takes its name from the file's base name. Each row has three right-aligned
    // components, a tab and the hex form: 0x12,0x34,0x56 are 18, 52 and 86.
    QCOMPARE(readBytes(path("colors.gpl")),
             QByteArray("GIMP Palette\nName: colors\nColumns: 16\n#\n"
                        "255   0   0\t#ff0000\n"
                        " 18  52  86\t#123456\n"));
    // The history file stays what it was, whatever else the list offers.
    dialogs.answer = {Outcome::Accepted, path("colors"), "Color History Files (*.tqc)"};
    f.c.mnuExport->trigger();
    // 18 + 52 * 256 + 86 * 65536 = 5649426.
    QCOMPARE(readBytes(path("colors.tqc")),
             QByteArray("R:255 G:0 B:0,255\r\nR:18 G:52 B:86,5649426\r\n\r\n"));
    // A palette exported and imported again gives the list back.
    tinqua::test::MessageRecorder messages;
    // The list is cleared so that the import alone refills it.
    f.c.mnuClearHistory->trigger();
    f.history->ImportHistory(path("colors.gpl"));
    QCOMPARE(f.texts(), (QStringList{"R:255 G:0 B:0", "R:18 G:52 B:86"}));
}

void tst_HistoryList::failedPaletteExportSaysSo() {
    tinqua::test::MessageRecorder messages;
    Fixture f;
    f.add(255, 0, 0);
    // The parent folder does not exist, so the file cannot be created.
    const QString file = path("missing folder/colors.css");
    QTest::ignoreMessage(QtWarningMsg, qPrintable("cannot write the palette " + file));
    f.history->ExportHistory(file);
    QCOMPARE(messages.texts,
             QStringList{QString("The colors could not be saved to \"%1\".").arg(file)});
    // A failed export leaves no file behind.
    QVERIFY(!QFile::exists(file));
}

// Each row gives the dropped file's name and whether the drop is taken and imported.
void tst_HistoryList::droppedPaletteFileImports_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("imported");
    QTest::newRow("gimp") << "drop.gpl" << true;
    // The upper-case extension is accepted too.
    QTest::newRow("ase") << "drop.ASE" << true;
    // A history file and a JSON palette are both refused as drops, even though ImportHistory reads
    // them.
    QTest::newRow("history file") << "drop.tqc" << false;
    QTest::newRow("json") << "drop.json" << false;
}

void tst_HistoryList::droppedPaletteFileImports() {
    QFETCH(QString, name);
    QFETCH(bool, imported);
    tinqua::test::MessageRecorder messages;
    Fixture f;
    // The Fixture window itself is made to accept dropped palette files.
    f.history->AcceptPaletteDrops(&f);
    // Each file holds one colour, which the drop must turn into the white entry checked below.
    const QByteArray bytes = name.endsWith("ASE")
                                 ? QByteArray::fromHex("41534546 0001 0000 00000001"
                                                       "0001 00000016 0005 0048 0061 006C 0066 0000"
                                                       "47726179 3F800000 0002")
                                 : QByteArray("GIMP Palette\n255 255 255 White\n");
    QVERIFY(writeBytes(path(name), bytes));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path(name))});
    // On the window, and on the list, which takes dropped colours itself.
    for (QWidget* target : {static_cast<QWidget*>(&f), f.list->viewport()}) {
        // The list is cleared before each target, so each drop starts from an empty list.
        f.c.mnuClearHistory->trigger();
        const QPointF at(20, 20);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        // The enter is accepted only for the palette types taken by a drop.
        QCOMPARE(enter.isAccepted(), imported);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        QCOMPARE(f.texts(), imported ? QStringList{"R:255 G:255 B:255"} : QStringList{});
    }
}

// main is written out so that a child started by twoProgramsClosingOneAfterTheOtherLoseNothing
// runs the history window instead of the tests.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("TINQUA_CHILD_HISTORY"))
        return historyWindowAsChild(qEnvironmentVariable("TINQUA_CHILD_HISTORY"));
    tst_HistoryList test;
    // The macro records the source folder, as QTEST_MAIN would.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_HistoryList.moc"
