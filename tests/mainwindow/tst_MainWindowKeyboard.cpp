// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The main window's caption, keyboard commands, copy label, history button
// and about window, driven through the real window's controls.
#include "MainWindowFixture.h"
#include "TinquaVersion.h"
#include "history/FakeFileDialogService.h"
#include "history/OwnerDrawComboList.h"
#include "scheme/frmColorScheme.h"
#include "shell/frmAbout.h"
#include "shell/frmSysTray.h"

#include <QAction>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

using namespace tinqua;
using test::MainWindowFixture;

namespace {

// Drives the main window's caption, keyboard commands, copy label, history button and about
// windows through the real controls of a MainWindowFixture. The fixture's messages record the text
// and title of every message shown. Small helpers read the state back: schemeWindowCount counts
// visible colour scheme windows, topmost reads the stays-on-top flag, addToHistory presses the
// ">>" button, and historyTexts lists the history entries in order. kVersionCaption is the whole
// caption while the fixture is built with false, and it is also the part before " - " when a
// colour name is shown.
const QString kVersionCaption = QStringLiteral("Tinqua v" TINQUA_VERSION_TEXT);

// Deferred deletes are flushed first so that a scheme window closed earlier is not counted; only
// visible windows count.
int schemeWindowCount() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<scheme::frmColorScheme*>(widget) && widget->isVisible())
            ++count;
    return count;
}

// Reads only the stays-on-top window flag, not the window's actual stacking.
bool topmost(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Sets the colour and adds it to the history with the ">>" button.
void addToHistory(MainWindowFixture& f, ColorRef color) {
    f.w().SetColor(color);
    QTest::mouseClick(f.ui().cmdHistoryAdd, Qt::LeftButton);
}

// Walks from index 0 to ListCount, so the list comes back in display order.
QStringList historyTexts(MainWindowFixture& f) {
    QStringList texts;
    for (int i = 0; i < f.ui().odcColors->ListCount(); ++i)
        texts << f.ui().odcColors->ItemText(i);
    return texts;
}

} // namespace

class tst_MainWindowKeyboard : public QObject {
    Q_OBJECT
private slots:
    void arrowsDuringADragStepThePointerOnly_data();
    void arrowsDuringADragStepThePointerOnly();
    void captionNamesSelectedColor_data();
    void captionNamesSelectedColor();
    void captionWhileTypingHex_data();
    void captionWhileTypingHex();
    void captionWithoutNamedColors();
    void f1ShowsTips_data();
    void f1ShowsTips();
    void deleteInTextBoxRemovesSelectedEntry();
    void keyActsOnceWhateverHasFocus_data();
    void keyActsOnceWhateverHasFocus();
    void ctrlShortcuts_data();
    void ctrlShortcuts();
    void copyLabelPutsHexOnClipboard();
    void historyButtonAddsCurrentColor();
    void aboutButtonLowersTopmostWhileModal();
    void trayAboutIsModelessAndKeepsTopmost();
};

void tst_MainWindowKeyboard::captionNamesSelectedColor_data() {
    QTest::addColumn<ColorRef>("color");
    QTest::newRow("red") << makeColorRef(255, 0, 0);
    // 0 packs zero into all three channels, so it stands for black.
    QTest::newRow("black") << 0;
    // 18, 52 and 86 are 0x12, 0x34 and 0x56, so this row's hex is "123456".
    QTest::newRow("unnamed") << makeColorRef(18, 52, 86);
}

void tst_MainWindowKeyboard::captionNamesSelectedColor() {
    QFETCH(ColorRef, color);
    MainWindowFixture f;
    f.w().SetColor(color);
    // The caption is always built from the hex of the colour; for red the test also checks the
    // version prefix and separator.
    QCOMPARE(f.w().windowTitle(), MainWindowFixture::captionFor(MainWindowFixture::hexOf(color)));
    if (color == makeColorRef(255, 0, 0))
        QVERIFY(f.w().windowTitle().startsWith(kVersionCaption + " - "));
}

// Partial and mixed-case hex: the caption follows the text exactly as typed.
void tst_MainWindowKeyboard::captionWhileTypingHex_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("one digit") << "f";
    QTest::newRow("two digits") << "ff";
    QTest::newRow("four digits, upper case") << "FF00";
    QTest::newRow("no such color") << "123456";
}

void tst_MainWindowKeyboard::captionWhileTypingHex() {
    QFETCH(QString, typed);
    MainWindowFixture f;
    // Starting on a colour whose caption differs from kVersionCaption means a stale caption would
    // show up in the comparisons below.
    f.w().SetColor(makeColorRef(255, 255, 255)); // a named colour first
    QVERIFY(f.w().windowTitle() != kVersionCaption);
    f.typeOver(f.ui().txtColorHexRGB, typed);
    // The box keeps the typed text unchanged: it is not padded or case-folded while the user
    // types.
    QCOMPARE(f.ui().txtColorHexRGB->text(), typed);
    QCOMPARE(f.w().windowTitle(), MainWindowFixture::captionFor(typed));
}

void tst_MainWindowKeyboard::captionWithoutNamedColors() {
    // Built with false, the caption stays kVersionCaption at start-up, after SetColor and while
    // hex is typed.
    MainWindowFixture f(false);
    QCOMPARE(f.w().windowTitle(), kVersionCaption);
    f.w().SetColor(makeColorRef(255, 0, 0));
    QCOMPARE(f.w().windowTitle(), kVersionCaption);
    f.typeOver(f.ui().txtColorHexRGB, "ff");
    QCOMPARE(f.w().windowTitle(), kVersionCaption);
}

void tst_MainWindowKeyboard::f1ShowsTips_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<Qt::KeyboardModifiers>("held");
    QTest::newRow("red box") << "txtRed" << Qt::KeyboardModifiers();
    QTest::newRow("hue box, shift held") << "txtH" << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("hex box, ctrl held")
        << "txtColorHexRGB" << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void tst_MainWindowKeyboard::f1ShowsTips() {
    QFETCH(QString, box);
    QFETCH(Qt::KeyboardModifiers, held);
    MainWindowFixture f;
    auto* edit = f.w().findChild<QLineEdit*>(box);
    f.focus(edit);
    // The three rows pair F1 with no modifier, with Shift and with CTRL; each must show the same
    // single tips message.
    QTest::keyClick(edit, Qt::Key_F1, held);
    QCOMPARE(f.messages.texts,
             QStringList{"- Right click on the history window for a context menu\r\n"
                         "- Hold the CTRL key when selecting a color to copy the HEX value to "
                         "the clipboard\r\n"
                         "- Double click a color in the history to set the color\r\n"
                         "- Double click a color in the color scheme to set the color"});
    QCOMPARE(f.messages.titles, QStringList{"Tinqua"});
}

void tst_MainWindowKeyboard::deleteInTextBoxRemovesSelectedEntry() {
    MainWindowFixture f;
    addToHistory(f, makeColorRef(1, 2, 3));
    addToHistory(f, makeColorRef(4, 5, 6));
    addToHistory(f, makeColorRef(7, 8, 9));
    // Index 1 selects the middle entry, "R:4 G:5 B:6", the one Delete is expected to remove.
    f.ui().odcColors->setListIndex(1);
    f.focus(f.ui().txtBlue);
    // Delete in a text box removes the selected history entry, while the red, green and blue boxes
    // stay as they were.
    QTest::keyClick(f.ui().txtBlue, Qt::Key_Delete);
    QCOMPARE(historyTexts(f), (QStringList{"R:1 G:2 B:3", "R:7 G:8 B:9"}));
}

void tst_MainWindowKeyboard::keyActsOnceWhateverHasFocus_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("held");
    // 13 controls by 3 keys make 39 rows; "frmTinqua" stands for the main window itself, with no
    // child focused.
    const char* controls[] = {
        "optH",   "optB", "cbFullSync",     "odcColors",     "chkWeb",   "txtCyan",  "txtK",
        "txtRed", "txtH", "txtColorHexRGB", "cmdHistoryAdd", "cmdClose", "frmTinqua"};
    for (const char* control : controls) {
        QTest::addRow("F1 on %s", control) << control << Qt::Key_F1 << Qt::KeyboardModifiers();
        QTest::addRow("CTRL+Q on %s", control)
            << control << Qt::Key_Q << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::addRow("Delete on %s", control)
            << control << Qt::Key_Delete << Qt::KeyboardModifiers();
    }
}

// A key that no control takes climbs through the control's parents; the
// window acts on it once, wherever the focus is.
void tst_MainWindowKeyboard::keyActsOnceWhateverHasFocus() {
    QFETCH(QString, control);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, held);
    MainWindowFixture f;
    addToHistory(f, makeColorRef(1, 2, 3));
    addToHistory(f, makeColorRef(4, 5, 6));
    addToHistory(f, makeColorRef(7, 8, 9));
    f.ui().odcColors->setListIndex(1);
    // Any name other than "frmTinqua" is looked up by object name among the window's children.
    QWidget* target = control == "frmTinqua" ? &f.w() : f.w().findChild<QWidget*>(control);
    QVERIFY(target);
    // For the window itself the focus is cleared, so the key reaches it with no child in between.
    if (target == &f.w()) {
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
    } else {
        target->setFocus(Qt::OtherFocusReason);
    }
    // Processing events lets the focus change take effect before the check below.
    QCoreApplication::processEvents();
    // With no focus widget, the window itself counts as the focused target.
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget() : &f.w(), target);

    QTest::keyClick(target, key, held);

    // Each key has exactly one effect: F1 shows one message, CTRL+Q opens one scheme window,
    // Delete removes the middle entry; the other two stay untouched.
    QCOMPARE(f.messages.texts.size(), key == Qt::Key_F1 ? 1 : 0);
    QCOMPARE(schemeWindowCount(), key == Qt::Key_Q ? 1 : 0);
    QCOMPARE(historyTexts(f), key == Qt::Key_Delete
                                  ? QStringList({"R:1 G:2 B:3", "R:7 G:8 B:9"})
                                  : QStringList({"R:1 G:2 B:3", "R:4 G:5 B:6", "R:7 G:8 B:9"}));
}

void tst_MainWindowKeyboard::ctrlShortcuts_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("ctrlHeld");
    // 4 letters by 2 ways of pressing them make 8 rows: CTRL held with the letter, or CTRL pressed
    // and released before it.
    for (const auto& [key, name] : {std::pair{Qt::Key_P, "P"}, std::pair{Qt::Key_Q, "Q"},
                                    std::pair{Qt::Key_S, "S"}, std::pair{Qt::Key_O, "O"}}) {
        QTest::addRow("CTRL+%s", name) << key << true;
        QTest::addRow("CTRL released before %s", name) << key << false;
    }
}

void tst_MainWindowKeyboard::ctrlShortcuts() {
    QFETCH(Qt::Key, key);
    QFETCH(bool, ctrlHeld);
    // The fake records each file dialog request in requests, so the test can check that a dialog
    // was asked for without one opening.
    FakeFileDialogService dialogs;
    MainWindowFixture f;
    const ColorRef entry = makeColorRef(10, 20, 30);
    const ColorRef selected = makeColorRef(200, 100, 50);
    addToHistory(f, entry); // selected in the list
    f.w().SetColor(selected);
    const QStringList history = historyTexts(f);
    QLineEdit* box = f.ui().txtRed;
    f.focus(box);

    if (ctrlHeld) {
        QTest::keyClick(box, key, Qt::ControlModifier);
    } else {
        // CTRL goes down and up first, so the letter arrives with no modifier and must do nothing.
        QTest::keyClick(box, Qt::Key_Control);
        QTest::keyClick(box, key);
    }

    const bool acts = ctrlHeld;
    // Only CTRL+P changes the colour: it takes the selected history entry, here 10,20,30, as the
    // selected colour.
    QCOMPARE(f.rgbTexts(), MainWindowFixture::textsOf(key == Qt::Key_P && acts ? entry : selected));
    QCOMPARE(historyTexts(f), history);
    // CTRL+Q opens one scheme window, seeded with the selected colour rather than the history
    // entry.
    QCOMPARE(schemeWindowCount(), key == Qt::Key_Q && acts ? 1 : 0);
    if (key == Qt::Key_Q && acts) {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget* widget : windows)
            if (auto* scheme = qobject_cast<scheme::frmColorScheme*>(widget))
                QCOMPARE(scheme->SchemeColor, selected);
    }
    // CTRL+S asks for a Save dialog and CTRL+O for an Open dialog, one request each; no other key
    // asks for one.
    const bool asks = acts && (key == Qt::Key_S || key == Qt::Key_O);
    QCOMPARE(dialogs.requests.size(), asks ? 1 : 0);
    if (asks)
        QCOMPARE(dialogs.requests.first().mode, key == Qt::Key_S
                                                    ? history::FileDialogRequest::Mode::Save
                                                    : history::FileDialogRequest::Mode::Open);
    // Whatever the key, the window stays topmost and visible, shows no message, and CtrlDown is
    // false once CTRL is released.
    QVERIFY(topmost(f.w()));
    QVERIFY(f.w().isVisible());
    QVERIFY(f.messages.texts.isEmpty());
    QVERIFY(!f.w().CtrlDown());
}

void tst_MainWindowKeyboard::copyLabelPutsHexOnClipboard() {
    MainWindowFixture f;
    // The clipboard is seeded with other text, so a click that copies nothing fails the
    // comparison.
    QGuiApplication::clipboard()->setText("stale");
    f.w().SetColor(makeColorRef(0x0A, 0xBC, 0xDE));
    QTest::mouseClick(f.ui().lblCopy, Qt::LeftButton);
    // The hex is lower case and zero-padded: channel 0x0A gives "0a", not "a".
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("0abcde"));
}

void tst_MainWindowKeyboard::historyButtonAddsCurrentColor() {
    MainWindowFixture f;
    const ColorRef color = makeColorRef(1, 22, 255);
    addToHistory(f, makeColorRef(9, 9, 9));
    addToHistory(f, color);
    history::OwnerDrawComboList* list = f.ui().odcColors;
    // The second add is appended at index 1, and the text "R:1 G:22 B:255" carries each channel in
    // decimal.
    QCOMPARE(list->ListCount(), 2);
    QCOMPARE(list->ItemText(1), QString("R:1 G:22 B:255"));
    QCOMPARE(list->ItemData(1), color);
    // The entry just added becomes the selected one.
    QCOMPARE(list->ListIndex(), 1);
}

void tst_MainWindowKeyboard::aboutButtonLowersTopmostWhileModal() {
    MainWindowFixture f;
    QVERIFY(topmost(f.w()));
    bool answered = false;
    bool modal = false;
    bool topmostWhileOpen = true;
    // Answers the modal window from inside its own loop.
    QTimer::singleShot(0, &f.w(), [&] {
        // The timer fires inside the modal loop started by the click; if no about window exists
        // yet, answered stays false and the check below fails.
        frmAbout* about = frmAbout::instance();
        if (!about)
            return;
        answered = true;
        modal = about->isVisible() && about->isModal();
        // The main window must have dropped its stays-on-top flag while the modal about window is
        // open.
        topmostWhileOpen = topmost(f.w());
        about->close();
    });
    QTest::mouseClick(f.ui().cmdAbout, Qt::LeftButton);
    QVERIFY(answered);
    QVERIFY(modal);
    QVERIFY(!topmostWhileOpen);
    // Once the modal window closes, the main window is topmost again.
    QVERIFY(topmost(f.w()));
    QVERIFY(f.w().isVisible());
    // Flushing the deferred deletes shows that the closed about window is destroyed and instance()
    // returns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!frmAbout::instance());
}

void tst_MainWindowKeyboard::trayAboutIsModelessAndKeepsTopmost() {
    MainWindowFixture f;
    QVERIFY(f.w().sysTray());
    QAction* about = nullptr;
    // The action is found by its data string "about"; if several match, the last one wins.
    for (QAction* action : f.w().sysTray()->mnuPopup()->actions())
        if (action->data().toString() == "about")
            about = action;
    QVERIFY(about);
    QCOMPARE(about->text(), QString("&About"));
    about->trigger(); // returns at once: the window is modeless
    QVERIFY(frmAbout::instance());
    QVERIFY(frmAbout::instance()->isVisible());
    QVERIFY(!frmAbout::instance()->isModal());
    QVERIFY(topmost(f.w()));
    frmAbout::instance()->close();
}

void tst_MainWindowKeyboard::arrowsDuringADragStepThePointerOnly_data() {
    // With and without a mouse drag on imgTarget, the same CTRL+Right goes either to the pointer
    // or to the text box.
    QTest::addColumn<bool>("dragging");
    QTest::newRow("during a drag") << true;
    QTest::newRow("without a drag") << false;
}

void tst_MainWindowKeyboard::arrowsDuringADragStepThePointerOnly() {
    QFETCH(bool, dragging);
    MainWindowFixture f;
    // A box the drag does not write (no Active Sync): "240" for the blue of start-up.
    QLineEdit* box = f.ui().txtH;
    f.focus(box);
    // Cursor after the first character of "240", so a word jump to the end is easy to tell apart.
    box->setCursorPosition(1);
    QLabel* tool = f.ui().imgTarget;
    // The events go straight to imgTarget at a point outside its left edge; a press followed by a
    // move with the left button held starts the drag.
    auto send = [tool](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPointF local(-200, 150);
        QMouseEvent event(type, local, tool->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(tool, &event);
    };
    if (dragging) {
        send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    }
    // CTRL held for the copy on release, an arrow pressed and let go with it.
    QTest::keyPress(box, Qt::Key_Control);
    QVERIFY(f.w().CtrlDown());
    // The arrow's press and release both carry ControlModifier and go straight to the box, as they
    // would while CTRL is held.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent arrow(type, Qt::Key_Right, Qt::ControlModifier);
        QApplication::sendEvent(box, &arrow);
    }
    // The drag's arrow is the pointer's alone: the box keeps its cursor, and
    // the arrow's release leaves CTRL held. Without a drag the box has it.
    QCOMPARE(box->cursorPosition(), dragging ? 1 : 3);
    QCOMPARE(f.w().CtrlDown(), dragging);
    // CTRL is released and the drag is ended with a release, so the test leaves no button or key
    // held.
    QTest::keyRelease(box, Qt::Key_Control);
    if (dragging)
        send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

QTEST_MAIN(tst_MainWindowKeyboard)
#include "tst_MainWindowKeyboard.moc"
