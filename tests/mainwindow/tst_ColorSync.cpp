// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The colour boxes of the main window, typed into as a user does.
#include "MainWindowFixture.h"
#include "TinquaVersion.h"
#include "mainwindow/ColorBoxes.h"
#include "mainwindow/frmTinqua.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace tinqua;

namespace {
// Unlike MainWindowFixture, the window here takes the build directory itself as its program
// folder, so it reads whatever colors.dat sits there; an unset variable gives an empty path.
QString programFolder() {
    return qEnvironmentVariable("TINQUA_BINARY_DIR");
}

// The window argument is not read; the texts come back in the order the boxes are listed, so each
// expected list must follow that same order.
QStringList texts(const frmTinqua&, std::initializer_list<QLineEdit*> boxes) {
    QStringList result;
    for (QLineEdit* box : boxes)
        result << box->text();
    return result;
}
} // namespace

// Each test builds its own window through load() rather than through MainWindowFixture, so that a
// test can seed the settings sandbox before the window reads them at Form_Load.
class tst_ColorSync : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typingOutOfRangeGreen();
    void typingHexKeepsTextAndUpdatesCaptionPerKey();
    void singleHexCharacterAndClearing();
    void leadingZerosGoOnLeaving();
    void validationMessages_data();
    void validationMessages();
    void arrowKeyThenChangeFromElsewhereRunsFullUpdate();
    void setColorUpdatesEverythingInOrder();
    void storedColorAppliesEvenWhenTextIsUnchanged();
    void invalidStoredColorTurnsRed();
    void keyFilterDropsLetters();
    void pastedNumberEndingWithPointIsTaken();

private:
    // Created fresh in init() for every test function and every data row, and released in
    // cleanup() in reverse order.
    std::unique_ptr<test::SettingsSandbox> sandbox_;
    std::unique_ptr<test::MessageRecorder> messages_;
    std::unique_ptr<frmTinqua> window_;
    frmTinqua& w() { return *window_; }
    // Must come after any seeding of sandbox_, since Form_Load reads the stored settings; the
    // window is shown and made active so that focus changes and key clicks reach its boxes.
    void load() {
        window_ = std::make_unique<frmTinqua>(StartupOptions{programFolder(), {}});
        window_->Form_Load();
        window_->show();
        QApplication::setActiveWindow(window_.get());
    }
    // Processing events lets the focus-out handling of the box being left, such as range checks
    // and clean-ups, run before the test goes on.
    void focus(QLineEdit* box) {
        box->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }
};

void tst_ColorSync::init() {
    sandbox_ = std::make_unique<test::SettingsSandbox>();
    messages_ = std::make_unique<test::MessageRecorder>();
}

// The window goes first, while the sandbox and the message recorder it was built against still
// exist.
void tst_ColorSync::cleanup() {
    window_.reset();
    messages_.reset();
    sandbox_.reset();
}

// Green is typed over black: "30" is hex 1e and gives 001e00; one more key makes 300, which is out
// of range. No message is expected until the box is left.
void tst_ColorSync::typingOutOfRangeGreen() {
    load();
    w().SetColor(0);
    auto& ui = w().ui;
    focus(ui.txtGreen);
    ui.txtGreen->selectAll();
    QTest::keyClicks(ui.txtGreen, "30");
    QCOMPARE(ui.txtColorHexRGB->text(), QString("001e00"));
    // Taken at 30 so the next step can show that an out-of-range value leaves HSB where it was.
    const QStringList hsbAt30 = texts(w(), {ui.txtH, ui.txtS, ui.txtB});
    // Appending "0" makes the text "300": CMYK is still recomputed (magenta -18), while hex and
    // HSB keep their values from 30.
    QTest::keyClicks(ui.txtGreen, "0");
    QCOMPARE(texts(w(), {ui.txtCyan, ui.txtMagenta, ui.txtYellow, ui.txtK}),
             (QStringList{"100", "-18", "100", "0"}));
    QCOMPARE(texts(w(), {ui.txtH, ui.txtS, ui.txtB}), hsbAt30);
    QCOMPARE(ui.txtColorHexRGB->text(), QString("001e00"));
    QVERIFY(messages_->texts.isEmpty());

    // Leaving the box is what raises the range message; QTRY_ waits because the message and the
    // return of focus may come through the event loop.
    focus(ui.txtBlue);
    QTRY_COMPARE(messages_->texts, QStringList{"Enter a value between 0 and 255"});
    QCOMPARE(messages_->titles, QStringList{"Tinqua"});
    QTRY_COMPARE(QApplication::focusWidget(), ui.txtGreen);
}

// After each key the caption must equal what captionFor gives for the prefix typed so far ("F",
// "FF", … "FF0000"), since it takes the first named-list line containing "#" plus that prefix.
void tst_ColorSync::typingHexKeepsTextAndUpdatesCaptionPerKey() {
    load();
    auto& ui = w().ui;
    focus(ui.txtColorHexRGB);
    // Starting from an empty box makes each prefix exactly the keys typed so far.
    ui.txtColorHexRGB->clear();
    // the caption follows the text typed so far, key by key
    const QString typed = "FF0000";
    for (int i = 1; i <= typed.size(); ++i) {
        QTest::keyClick(ui.txtColorHexRGB, typed.at(i - 1).toLatin1());
        QCOMPARE(w().windowTitle(), test::MainWindowFixture::captionFor(typed.left(i)));
    }
    // The typed text stays in upper case as entered, whereas SetColor writes lower case (see
    // "ff8000" below); a valid text is drawn in black.
    QCOMPARE(texts(w(), {ui.txtRed, ui.txtGreen, ui.txtBlue}), (QStringList{"255", "0", "0"}));
    QCOMPARE(ui.txtColorHexRGB->text(), QString("FF0000"));
    QCOMPARE(texts(w(), {ui.txtH, ui.txtS, ui.txtB}), (QStringList{"0", "100", "100"}));
    QCOMPARE(ui.lblSelColor->palette().color(QPalette::Window), QColor(255, 0, 0));
    QCOMPARE(ui.txtColorHexRGB->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(w().windowTitle(), QString("Tinqua v" TINQUA_VERSION_TEXT " - Red"));
}

// Starts at red 18, green 52, blue 86; erasing the whole hex text turns it red and leaves RGB
// untouched. A single typed "f" then counts as valid, giving 255, 0, 0, and stays as typed.
void tst_ColorSync::singleHexCharacterAndClearing() {
    load();
    auto& ui = w().ui;
    w().SetColor(makeColorRef(18, 52, 86));
    focus(ui.txtColorHexRGB);
    ui.txtColorHexRGB->selectAll();
    QTest::keyClick(ui.txtColorHexRGB, Qt::Key_Backspace);
    QCOMPARE(ui.txtColorHexRGB->palette().color(QPalette::Text), QColor(Qt::red));
    QCOMPARE(texts(w(), {ui.txtRed, ui.txtGreen, ui.txtBlue}), (QStringList{"18", "52", "86"}));
    QTest::keyClicks(ui.txtColorHexRGB, "f");
    QCOMPARE(ui.txtColorHexRGB->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(texts(w(), {ui.txtRed, ui.txtGreen, ui.txtBlue}), (QStringList{"255", "0", "0"}));
    QCOMPARE(ui.txtColorHexRGB->text(), QString("f"));
}

// "007" is accepted while typing; only on leaving is it rewritten to "7". Hex 0700ff shows red 7
// joined with the green and blue the window starts with, and no message appears.
void tst_ColorSync::leadingZerosGoOnLeaving() {
    load();
    auto& ui = w().ui;
    focus(ui.txtRed);
    ui.txtRed->selectAll();
    QTest::keyClicks(ui.txtRed, "007");
    focus(ui.txtGreen);
    QCOMPARE(ui.txtRed->text(), QString("7"));
    QCOMPARE(ui.txtColorHexRGB->text(), QString("0700ff"));
    QVERIFY(messages_->texts.isEmpty());
}

// The red box's wording ("an Integer", with a full stop) differs from green's and blue's; an empty
// box is refused just as a value over 255 is.
void tst_ColorSync::validationMessages_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("red too large") << "txtRed"
                                   << "256"
                                   << "Enter an Integer between 0 and 255.";
    QTest::newRow("red empty") << "txtRed"
                               << ""
                               << "Enter an Integer between 0 and 255.";
    QTest::newRow("green empty") << "txtGreen"
                                 << ""
                                 << "Enter a value between 0 and 255";
    QTest::newRow("blue too large") << "txtBlue"
                                    << "999"
                                    << "Enter a value between 0 and 255";
}

// Delete clears the selected text first, so a row with an empty "typed" leaves the box empty;
// leaving for the hex box must raise exactly one message and send focus back.
void tst_ColorSync::validationMessages() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    load();
    // The "box" column must match the objectName of the line edit, otherwise findChild returns
    // null.
    auto* edit = w().findChild<QLineEdit*>(box);
    focus(edit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, typed);
    focus(w().ui.txtColorHexRGB);
    QTRY_COMPARE(messages_->texts, QStringList{message});
    QTRY_COMPARE(QApplication::focusWidget(), edit);
}

// An arrow key changes no text but sets the RgbEdited flag; the next write from code then runs the
// full update and clears the flag. Blue 51 is hex 33 and brightness 51/255 = 20%.
void tst_ColorSync::arrowKeyThenChangeFromElsewhereRunsFullUpdate() {
    load();
    auto& ui = w().ui;
    w().SetColor(0);
    QVERIFY(!w().RgbEdited());
    focus(ui.txtRed);
    QTest::keyClick(ui.txtRed, Qt::Key_Left);
    QVERIFY(w().RgbEdited());
    ui.txtBlue->setText("51"); // written by some other routine
    QVERIFY(!w().RgbEdited());
    QCOMPARE(ui.txtColorHexRGB->text(), QString("000033"));
    QCOMPARE(ui.txtB->text(), QString("20"));
    // with the flag clear, a write only refreshes CMYK
    ui.txtBlue->setText("102");
    QCOMPARE(ui.txtColorHexRGB->text(), QString("000033"));
    QCOMPARE(ui.txtK->text(), QString("60"));
}

// Records the textChanged order of the watched boxes and each title change during one SetColor
// call.
void tst_ColorSync::setColorUpdatesEverythingInOrder() {
    load();
    auto& ui = w().ui;
    QStringList log;
    for (QLineEdit* box :
         {ui.txtRed, ui.txtGreen, ui.txtBlue, ui.txtCyan, ui.txtH, ui.txtColorHexRGB})
        connect(box, &QLineEdit::textChanged, this, [&log, box] { log << box->objectName(); });
    connect(&w(), &QWidget::windowTitleChanged, this, [&log] { log << "caption"; });
    w().SetColor(makeColorRef(255, 128, 0));
    // RGB boxes one by one (each with CMYK), then HSB, then hex and caption
    const int red = log.indexOf("txtRed"), green = log.indexOf("txtGreen"),
              blue = log.indexOf("txtBlue");
    // The joined log is printed on failure so the actual order can be seen.
    QVERIFY2(red >= 0 && red < green && green < blue, qPrintable(log.join(',')));
    QVERIFY(log.indexOf("txtH") > blue);
    QVERIFY(log.indexOf("txtColorHexRGB") > log.indexOf("txtH"));
    // lastIndexOf, as the title may change more than once; only the final change has to follow the
    // hex box.
    QVERIFY(log.lastIndexOf("caption") > log.indexOf("txtColorHexRGB"));
    // For 255, 128, 0: magenta is 128/255, which rounds to 50, and the hue is 30 because green is
    // about half of red.
    QCOMPARE(ui.txtColorHexRGB->text(), QString("ff8000"));
    QCOMPARE(texts(w(), {ui.txtCyan, ui.txtMagenta, ui.txtYellow, ui.txtK}),
             (QStringList{"0", "50", "100", "0"}));
    QCOMPARE(texts(w(), {ui.txtH, ui.txtS, ui.txtB}), (QStringList{"30", "100", "100"}));
}

// The stored "FF0000" equals the box's design text, so setting it causes no textChanged; K reading
// 0 and a "Red" title prove that the stored color was still applied.
void tst_ColorSync::storedColorAppliesEvenWhenTextIsUnchanged() {
    // A settings entry in raw form: key and value, each quoted.
    sandbox_->seed({R"("last_color"="FF0000")"}); // the design text of the box
    load();
    auto& ui = w().ui;
    QCOMPARE(ui.txtColorHexRGB->text(), QString("FF0000"));
    QCOMPARE(ui.txtK->text(), QString("0")); // the design shows 100
    QCOMPARE(w().windowTitle(), QString("Tinqua v" TINQUA_VERSION_TEXT " - Red"));
}

// An unreadable stored color is kept as text and drawn in red; RGB reads 255, 0, 0 and the title
// carries no color name.
void tst_ColorSync::invalidStoredColorTurnsRed() {
    sandbox_->seed({R"("last_color"="zz")"});
    load();
    auto& ui = w().ui;
    QCOMPARE(ui.txtColorHexRGB->text(), QString("zz"));
    QCOMPARE(ui.txtColorHexRGB->palette().color(QPalette::Text), QColor(Qt::red));
    QCOMPARE(texts(w(), {ui.txtRed, ui.txtGreen, ui.txtBlue}), (QStringList{"255", "0", "0"}));
    QCOMPARE(w().windowTitle(), QString("Tinqua v" TINQUA_VERSION_TEXT));
}

// Letters and the minus sign are dropped from "1a2-b", leaving "12", while Backspace still edits
// normally.
void tst_ColorSync::keyFilterDropsLetters() {
    load();
    auto& ui = w().ui;
    focus(ui.txtBlue);
    ui.txtBlue->selectAll();
    QTest::keyClicks(ui.txtBlue, "1a2-b");
    QCOMPARE(ui.txtBlue->text(), QString("12"));
    QTest::keyClick(ui.txtBlue, Qt::Key_Backspace);
    QCOMPARE(ui.txtBlue->text(), QString("1"));
}

// A pasted "2." is taken as green 2, giving 000200, and leaving the box raises no message and
// keeps focus on blue.
void tst_ColorSync::pastedNumberEndingWithPointIsTaken() {
    load();
    auto& ui = w().ui;
    w().SetColor(0);
    focus(ui.txtGreen);
    ui.txtGreen->selectAll();
    QGuiApplication::clipboard()->setText("2.");
    // CTRL+V as X11 delivers it: a control character as its text.
    QTest::sendKeyEvent(QTest::Click, ui.txtGreen, Qt::Key_V, QString(QChar(0x16)),
                        Qt::ControlModifier);
    QCOMPARE(ui.txtGreen->text(), QString("2."));
    QCOMPARE(ui.txtColorHexRGB->text(), QString("000200"));
    focus(ui.txtBlue);
    QTRY_COMPARE(QApplication::focusWidget(), ui.txtBlue);
    QVERIFY(messages_->texts.isEmpty());
}

// QTEST_MAIN creates a full QApplication, which the widgets need.
QTEST_MAIN(tst_ColorSync)
#include "tst_ColorSync.moc"
