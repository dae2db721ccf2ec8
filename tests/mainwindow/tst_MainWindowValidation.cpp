// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// An invalid value in a number box stays in its box: the control the user
// moves to does not act, the message shows once, the focus stays. Driven
// through the real window with the mouse and the keys.
#include "MainWindowFixture.h"
#include "history/OwnerDrawComboList.h"
#include "picker/PickerController.h"

#include "sampling/frmZoom.h"

#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

using namespace tinqua;
using namespace tinqua::picker;
using test::MainWindowFixture;

namespace {

QStringList historyTexts(MainWindowFixture& f) {
    QStringList texts;
    for (int i = 0; i < f.ui().odcColors->ListCount(); ++i)
        texts << f.ui().odcColors->ItemText(i);
    return texts;
}

// Empties the box key by key, as a user does.
void empty(MainWindowFixture& f, QLineEdit* box) {
    f.focus(box);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
}

} // namespace

class tst_MainWindowValidation : public QObject {
    Q_OBJECT
private slots:
    void invalidValueKeepsTheFocus_data();
    void invalidValueKeepsTheFocus();
    void validValueMovesOn();
    void keyClosingTheMessageDoesNotBringItBack();
    void controlsTakingNoFocusAct_data();
    void controlsTakingNoFocusAct();
    void numberBoxesRefuseAFourthDigit_data();
    void numberBoxesRefuseAFourthDigit();
};

void tst_MainWindowValidation::invalidValueKeepsTheFocus_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");  // "" empties the box
    QTest::addColumn<QString>("target"); // a control, "field" or "Tab"
    QTest::addColumn<QString>("message");
    const QString channel = "Enter a value between 0 and 255";
    const QString red = "Enter an Integer between 0 and 255.";
    const QString hue = "Enter a value between 0 and 360";
    const QString percent = "Enter a value between 0 and 100";
    for (const char* target : {"cmdHistoryAdd", "cmdClose", "optS", "chkWeb", "cbFullSync",
                               "txtRed", "txtH", "odcColors", "Tab"})
        QTest::addRow("txtGreen 300, then %s", target) << "txtGreen"
                                                       << "300" << target << channel;
    for (const char* target : {"cmdHistoryAdd", "Tab"}) {
        QTest::addRow("txtRed empty, then %s", target) << "txtRed"
                                                       << "" << target << red;
        QTest::addRow("txtBlue 256, then %s", target) << "txtBlue"
                                                      << "256" << target << channel;
        QTest::addRow("txtH empty, then %s", target) << "txtH"
                                                     << "" << target << hue;
        QTest::addRow("txtB empty, then %s", target) << "txtB"
                                                     << "" << target << percent;
    }
}

void tst_MainWindowValidation::invalidValueKeepsTheFocus() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, target);
    QFETCH(QString, message);
    MainWindowFixture f;
    f.w().SetColor(makeColorRef(119, 30, 153));
    QTest::mouseClick(f.ui().cmdHistoryAdd, Qt::LeftButton);
    const QStringList history = historyTexts(f);
    QSignalSpy unloaded(&f.w(), &frmTinqua::unloaded);
    auto* edit = f.w().findChild<QLineEdit*>(box);
    if (typed.isEmpty())
        empty(f, edit);
    else
        f.typeOver(edit, typed);
    f.messages.texts.clear(); // an emptied HSB box answers its key already
    const PickerState before = f.w().picker().state();
    const QImage picture = f.w().backBuffer().copy();
    const QString settings = f.sandbox.contents();
    const bool web = f.ui().chkWeb->isChecked(), sync = f.ui().cbFullSync->isChecked();

    if (target == "Tab") {
        QTest::keyClick(edit, Qt::Key_Tab);
    } else {
        auto* control = f.w().findChild<QWidget*>(target);
        QVERIFY(control);
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, 4));
    }
    QTest::qWait(10);

    QCOMPARE(f.messages.texts, QStringList{message});
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(historyTexts(f), history);
    QCOMPARE(unloaded.count(), 0);
    QVERIFY(f.w().isVisible());
    QVERIFY(f.ui().optH->isChecked());
    QCOMPARE(f.ui().chkWeb->isChecked(), web);
    QCOMPARE(f.ui().cbFullSync->isChecked(), sync);
    QCOMPARE(f.w().picker().state().FieldMarkerX, before.FieldMarkerX);
    QCOMPARE(f.w().picker().state().FieldMarkerY, before.FieldMarkerY);
    QCOMPARE(f.w().picker().state().StripMarkerY, before.StripMarkerY);
    QCOMPARE(f.w().backBuffer(), picture);
    QCOMPARE(f.sandbox.contents(), settings);

    // Mended, the value moves on with the next click.
    f.messages.texts.clear();
    edit->selectAll();
    QTest::keyClicks(edit, "7");
    QTest::mouseClick(f.ui().cmdHistoryAdd, Qt::LeftButton);
    QVERIFY(f.messages.texts.isEmpty());
    QCOMPARE(historyTexts(f).size(), history.size() + 1);
}

void tst_MainWindowValidation::controlsTakingNoFocusAct_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("target"); // "field", "strip", "copy" or "tool"
    for (const char* target : {"field", "strip", "copy", "tool"}) {
        QTest::addRow("txtGreen 300, then %s", target) << "txtGreen"
                                                       << "300" << target;
        QTest::addRow("txtH empty, then %s", target) << "txtH"
                                                     << "" << target;
    }
}

// The picker, the "copy" label and the drag tools never take the focus: a
// press on them leaves it in the invalid box, shows no message and acts.
void tst_MainWindowValidation::controlsTakingNoFocusAct() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, target);
    MainWindowFixture f;
    f.w().SetColor(makeColorRef(119, 30, 153));
    auto* edit = f.w().findChild<QLineEdit*>(box);
    if (typed.isEmpty())
        empty(f, edit);
    else
        f.typeOver(edit, typed);
    f.messages.texts.clear();
    const PickerState before = f.w().picker().state();
    QGuiApplication::clipboard()->clear();

    // Pressed where the user sees them: whatever lies on top there gets it.
    const auto pressAt = [&f](QPoint p) {
        QWidget* under = f.w().childAt(p);
        QWidget* receiver = under ? under : &f.w();
        QTest::mousePress(receiver, Qt::LeftButton, {}, receiver->mapFrom(&f.w(), p));
        QTest::mouseRelease(receiver, Qt::LeftButton, {}, receiver->mapFrom(&f.w(), p));
    };
    if (target == "field") {
        // The marker goes where the picker's press puts it (a pending edit
        // of the RGB boxes runs first).
        pressAt(QPoint(100, 100));
        QVERIFY(f.w().picker().state().FieldMarkerX != before.FieldMarkerX ||
                f.w().picker().state().FieldMarkerY != before.FieldMarkerY);
    } else if (target == "strip") {
        pressAt(QPoint(284, 100));
        QVERIFY(f.w().picker().state().StripMarkerY != before.StripMarkerY);
    } else if (target == "copy") {
        QTest::mouseClick(f.ui().lblCopy, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(QGuiApplication::clipboard()->text(), f.ui().txtColorHexRGB->text());
    } else {
        QTest::mousePress(f.ui().imgTarget, Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(sampling::frmZoom::current());
        QTest::mouseRelease(f.ui().imgTarget, Qt::LeftButton, {}, QPoint(8, 8));
        sampling::frmZoom::UnloadZoom();
    }
    QTest::qWait(10);
    QCOMPARE(f.messages.texts, QStringList());
    // The window's focus (a shown magnifier may take the activation away).
    QCOMPARE(f.w().focusWidget(), edit);
}

void tst_MainWindowValidation::validValueMovesOn() {
    MainWindowFixture f;
    f.w().SetColor(makeColorRef(119, 30, 153));
    f.typeOver(f.ui().txtGreen, "007");
    QTest::mouseClick(f.ui().cmdHistoryAdd, Qt::LeftButton);
    QVERIFY(f.messages.texts.isEmpty());
    QCOMPARE(f.ui().txtGreen->text(), QString("7"));
    QCOMPARE(historyTexts(f), QStringList{"R:119 G:7 B:153"});
    QCOMPARE(QApplication::focusWidget(), f.ui().cmdHistoryAdd);
}

// The message box closes on the press of Return; its release then reaches
// the box, which must not take it for a key of its own.
void tst_MainWindowValidation::keyClosingTheMessageDoesNotBringItBack() {
    MainWindowFixture f;
    QLineEdit* txtH = f.ui().txtH;
    empty(f, txtH);
    QCOMPARE(f.messages.texts, QStringList{"Enter a value between 0 and 360"});
    QTest::keyRelease(txtH, Qt::Key_Return);
    QCOMPARE(f.messages.texts.size(), 1);
    QCOMPARE(QApplication::focusWidget(), txtH);
    // Keys typed in the box afterwards count as ever.
    QTest::keyClick(txtH, Qt::Key_Return);
    QCOMPARE(f.messages.texts.size(), 2);
    QTest::keyRelease(txtH, Qt::Key_Return);
    QTest::keyClicks(txtH, "120");
    QCOMPARE(f.messages.texts.size(), 2);
    QCOMPARE(txtH->text(), QString("120"));
    QCOMPARE(f.rgbTexts(), (QStringList{"0", "255", "0"}));
}

void tst_MainWindowValidation::numberBoxesRefuseAFourthDigit_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("hue 1200") << "txtH"
                              << "1200"
                              << "120";
    QTest::newRow("saturation 1000") << "txtS"
                                     << "1000"
                                     << "100";
    QTest::newRow("brightness with leading zeros") << "txtB"
                                                   << "0050"
                                                   << "005";
    QTest::newRow("hue with leading zeros") << "txtH"
                                            << "00120"
                                            << "001";
    QTest::newRow("red 2550") << "txtRed"
                              << "2550"
                              << "255";
    QTest::newRow("blue 0012") << "txtBlue"
                               << "0012"
                               << "001";
}

void tst_MainWindowValidation::numberBoxesRefuseAFourthDigit() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    MainWindowFixture f;
    auto* edit = f.w().findChild<QLineEdit*>(box);
    f.typeOver(edit, typed);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(f.messages.texts, QStringList());
    QCOMPARE(QApplication::focusWidget(), edit);
}

QTEST_MAIN(tst_MainWindowValidation)
#include "tst_MainWindowValidation.moc"
