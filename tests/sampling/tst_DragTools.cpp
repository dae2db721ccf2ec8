// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The drag tools against a scripted screen and a recording main window: what
// a press, the moves and the release write and call, and in which order; the
// cancel by another button; the tool choice and its setting.

#include "DragToolFixture.h"
#include "ScriptedScreenReader.h"
#include "sampling/frmZoom.h"
#include "shell/modRegistry.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

using tinqua::ColorRef;
using tinqua::platform::ScreenReader;
using tinqua::sampling::DragTools;
using tinqua::sampling::frmZoom;
using tinqua::test::DragToolFixture;
using tinqua::test::magnifierOpen;
using tinqua::test::ScriptedScreenReader;

namespace {

// R 18, G 52, B 86: hex 123456.
constexpr ColorRef kSample = 0x563412;
// R 255, G 128, B 0.
constexpr ColorRef kOrange = 0x0080FF;

// Takes the label's pixmap as an image, so two labels' pictures can be compared pixel by pixel
// with QCOMPARE.
QImage pictureOf(const QLabel* label) {
    return label->pixmap().toImage();
}

} // namespace

// The scripted screen is installed once for the whole run, and init gives each test a fresh
// fixture. The tests treat screen_.reads as the count of pixel reads and f_->log as the ordered
// record of what the tools write and call, so most checks compare whole logs.
class tst_DragTools : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void visionKeyStepsTheMagnifierDuringADragOnly();
    void pressOnlyShowsTheMagnifier();
    void movesShowTheLiveColour_data();
    void movesShowTheLiveColour();
    void releaseCommits_data();
    void releaseCommits();
    void anotherButtonStateCancels_data();
    void anotherButtonStateCancels();
    void releasingTheSecondButtonResumesTheDrag();
    void plainClickLeavesTheMagnifierOpen_data();
    void plainClickLeavesTheMagnifierOpen();
    void unreadablePixelLeavesTheColour();
    void showPickerType_data();
    void showPickerType();
    void upDownChoosesAndStoresTheTool_data();
    void upDownChoosesAndStoresTheTool();
    void upDownSurvivesAnUnwritableStore();

private:
    // The Cross value selects the cross widgets and any other value selects the target ones; spare
    // and shape below follow the same rule.
    QLabel* picture(DragTools::Tool tool) const {
        return tool == DragTools::Cross ? f_->controls.imgCross : f_->controls.imgTarget;
    }
    // The spare label holds the untouched picture. When a drag ends, the tool's own picture is
    // compared against it to show the picture was put back.
    QLabel* spare(DragTools::Tool tool) const {
        return tool == DragTools::Cross ? f_->controls.imgDummyCross : f_->controls.imgDummy;
    }
    QFrame* shape(DragTools::Tool tool) const {
        return tool == DragTools::Cross ? f_->controls.shpCross : f_->controls.shpTarget;
    }
    // Passes the enum straight to ShowPickerType, which showPickerType below also drives with
    // plain numbers.
    void choose(DragTools::Tool tool) { f_->tools->ShowPickerType(tool); }
    void mouse(DragTools::Tool tool, QEvent::Type type, Qt::MouseButton button,
               Qt::MouseButtons buttons);
    void press(DragTools::Tool tool, Qt::MouseButton button, Qt::MouseButtons buttons) {
        mouse(tool, QEvent::MouseButtonPress, button, buttons);
    }
    void move(DragTools::Tool tool, Qt::MouseButtons buttons) {
        mouse(tool, QEvent::MouseMove, Qt::NoButton, buttons);
    }
    void release(DragTools::Tool tool, Qt::MouseButton button, Qt::MouseButtons buttons) {
        mouse(tool, QEvent::MouseButtonRelease, button, buttons);
    }
    QString toolState(DragTools::Tool tool) const;

    ScriptedScreenReader screen_;
    std::unique_ptr<DragToolFixture> f_;
};

void tst_DragTools::mouse(DragTools::Tool tool, QEvent::Type type, Qt::MouseButton button,
                          Qt::MouseButtons buttons) {
    // While a button is held the picture gets the events wherever the
    // pointer is; the position given here does not matter to the tools.
    QLabel* target = picture(tool);
    // This point lies outside the label. Because the tests still pass with it, the tools must
    // sample at the screen reader's pointer and not at the event position.
    const QPointF local(-200, 150);
    // sendEvent delivers the event synchronously, so everything the tools log for it is in f_->log
    // by the time mouse returns.
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Packs four observations into one string, so a single QCOMPARE checks them together and a failure
// prints all four. The shape part is a colour name such as #123456.
QString tst_DragTools::toolState(DragTools::Tool tool) const {
    return QStringLiteral("zoom=%1 tool=%2 picture=%3 shape=%4")
        .arg(magnifierOpen() ? "open" : "closed")
        .arg(f_->tools->isDragging(tool) ? "dragging" : "idle")
        .arg(picture(tool)->pixmap().isNull() ? "empty" : "shown")
        .arg(shape(tool)->palette().color(QPalette::Window).name());
}

// The same ScriptedScreenReader object stays installed for the whole run. init resets its contents
// and never replaces the instance.
void tst_DragTools::initTestCase() {
    ScreenReader::setInstance(&screen_);
}

void tst_DragTools::cleanupTestCase() {
    ScreenReader::setInstance(nullptr);
}

void tst_DragTools::init() {
    // Reassigning rebuilds the reader in place. Its counters restart at zero, and the address
    // given to setInstance stays valid.
    screen_ = ScriptedScreenReader();
    screen_.colour = kSample;
    // Moves read at this pointer, and return kSample unless a test changes the colour or the
    // pointer.
    screen_.pointer = QPoint(900, 700);
    f_ = std::make_unique<DragToolFixture>();
    f_->show();
}

void tst_DragTools::cleanup() {
    // The fixture is destroyed first, then the magnifier is unloaded. The close can finish later,
    // so QTRY polls until no magnifier is left, which keeps one test's window out of the next.
    f_.reset();
    frmZoom::UnloadZoom();
    QTRY_VERIFY(frmZoom::current() == nullptr);
}

// V steps the magnifier's simulation while a tool is dragged and is the
// drag's alone; otherwise it types into the focused box as ever.
void tst_DragTools::visionKeyStepsTheMagnifierDuringADragOnly() {
    using tinqua::ColorVision::Deficiency;
    // Before any drag, V reaches the focused box as an ordinary key and Vision stays at None.
    QLineEdit* box = f_->controls.txtRed;
    box->setFocus();
    box->clear();
    QTest::keyClick(box, Qt::Key_V);
    QCOMPARE(box->text(), QString("v"));
    QCOMPARE(frmZoom::Vision, Deficiency::None);

    // A drag begins only at the first move, so the move is needed before V is taken by the drag.
    press(DragTools::Target, Qt::LeftButton, Qt::LeftButton);
    move(DragTools::Target, Qt::LeftButton);
    QVERIFY(f_->tools->isDragging(DragTools::Target));
    box->setText("1");
    // Each V steps one place along this cycle. After Achromatopsia it wraps to None, and the next
    // V gives Protanopia again.
    const Deficiency expected[] = {Deficiency::Protanopia, Deficiency::Deuteranopia,
                                   Deficiency::Tritanopia, Deficiency::Achromatopsia,
                                   Deficiency::None,       Deficiency::Protanopia};
    for (const Deficiency vision : expected) {
        QTest::keyClick(box, Qt::Key_V);
        QCOMPARE(frmZoom::Vision, vision);
    }
    // The box still reads "1", so every V pressed during the drag was consumed and none was typed.
    QCOMPARE(box->text(), QString("1"));
    // Shift+V is not the key: it types.
    QTest::keyClick(box, Qt::Key_V, Qt::ShiftModifier);
    QCOMPARE(frmZoom::Vision, Deficiency::Protanopia);
    // Vision is static on frmZoom and outlives the fixture, so it is set back here to keep later
    // tests starting at None.
    frmZoom::setVision(Deficiency::None);
}

void tst_DragTools::pressOnlyShowsTheMagnifier() {
    QVERIFY(!magnifierOpen());
    // The press alone opens the magnifier. It does not lift the tool, reads no pixel and logs
    // nothing.
    press(DragTools::Target, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(magnifierOpen());
    QVERIFY(!f_->tools->isDragging(DragTools::Target));
    QCOMPARE(screen_.reads, 0);
    QCOMPARE(f_->log, QStringList());
}

void tst_DragTools::movesShowTheLiveColour_data() {
    QTest::addColumn<DragTools::Tool>("tool");
    QTest::addColumn<bool>("activeSync");
    QTest::addColumn<ColorRef>("colour");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QPoint>("hotSpot");

    // kSample 0x563412 keeps red in its lowest byte: 0x12 = 18, 0x34 = 52, 0x56 = 86, and the
    // whole value is 5649426 in decimal. The hex text runs red first, which gives 123456.
    const QStringList boxes{"txtColor=5649426", "txtRed=18", "txtGreen=52", "txtBlue=86"};
    const QStringList hex{"SetHexText(123456) HexSetting=1", "txtColorHexRGB=123456",
                          "UpdateCaption(123456)", "ShowColorScheme(5649426) HexSetting=1"};
    // With cbFullSync checked, this entry comes between the channel boxes and the hex part, as the
    // active-sync rows show.
    const QStringList fullUpdate{"RunRedChange RgbEdited=1"};
    QTest::newRow("target") << DragTools::Target << false << kSample << boxes + hex
                            << QPoint(15, 15);
    // The target cursor's hot spot is (15, 15) and the cross's is (16, 16); both sit on a 32 by 32
    // pixmap.
    QTest::newRow("target, active sync")
        << DragTools::Target << true << kSample << boxes + fullUpdate + hex << QPoint(15, 15);
    QTest::newRow("cross") << DragTools::Cross << false << kSample << boxes + hex << QPoint(16, 16);
    QTest::newRow("cross, active sync")
        << DragTools::Cross << true << kSample << boxes + fullUpdate + hex << QPoint(16, 16);
    // Green stays 0 and is not written again; the hex text is lower case.
    QTest::newRow("lower-case hex") << DragTools::Target << false << ColorRef(0xD000FF)
                                    << QStringList{"txtColor=13631743",
                                                   "txtBlue=208",
                                                   "SetHexText(ff00d0) HexSetting=1",
                                                   "txtColorHexRGB=ff00d0",
                                                   "UpdateCaption(ff00d0)",
                                                   "ShowColorScheme(13631743) HexSetting=1"}
                                    << QPoint(15, 15);
}

void tst_DragTools::movesShowTheLiveColour() {
    QFETCH(DragTools::Tool, tool);
    QFETCH(bool, activeSync);
    QFETCH(ColorRef, colour);
    QFETCH(QStringList, expected);
    QFETCH(QPoint, hotSpot);
    choose(tool);
    f_->controls.cbFullSync->setChecked(activeSync);
    // Set before the press, so the first move's single read returns this colour.
    screen_.colour = colour;

    press(tool, Qt::LeftButton, Qt::LeftButton);
    move(tool, Qt::LeftButton);
    QCOMPARE(f_->log, expected);
    QCOMPARE(screen_.reads, 1);
    QCOMPARE(toolState(tool),
             QStringLiteral("zoom=open tool=dragging picture=empty shape=%1")
                 .arg(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF).name()));
    QCOMPARE(picture(tool)->cursor().hotSpot(), hotSpot);
    QCOMPARE(picture(tool)->cursor().pixmap().size(), QSize(32, 32));
    // The log shows HexSetting=1 inside SetHexText and ShowColorScheme, yet the host's flag reads
    // false after the move. So the flag is raised only around those calls.
    QVERIFY(!f_->host->hexSetting);

    // Each further move reads one pixel and follows it.
    f_->log.clear();
    // kOrange 0x0080FF is 33023 in decimal and ff8000 as hex. The next move must read it and
    // follow it.
    screen_.colour = kOrange;
    move(tool, Qt::LeftButton);
    QCOMPARE(screen_.reads, 2);
    QVERIFY(f_->tools->isDragging(tool));
    QVERIFY(f_->log.contains("txtColor=33023"));
    QVERIFY(f_->log.contains("SetHexText(ff8000) HexSetting=1"));
    QCOMPARE(shape(tool)->palette().color(QPalette::Window), QColor(255, 128, 0));
}

void tst_DragTools::releaseCommits_data() {
    QTest::addColumn<DragTools::Tool>("tool");
    QTest::addColumn<bool>("ctrlDown");
    QTest::addColumn<ColorRef>("colour");
    QTest::addColumn<QStringList>("expected");

    // describeState writes toolState after this entry. So the text is the state at the moment
    // RunRedChange runs: the magnifier is already closed, the tool idle, its picture back and the
    // shape white. The release therefore puts the tool back before the full update.
    const QString fullUpdate = "RunRedChange RgbEdited=1 zoom=closed tool=idle picture=shown "
                               "shape=#ffffff";
    QTest::newRow("target") << DragTools::Target << false << kSample
                            << QStringList{fullUpdate, "AddToHistory(5649426, R:18 G:52 B:86)",
                                           "UpdateCaption(123456)"};
    QTest::newRow("cross") << DragTools::Cross << false << kSample
                           << QStringList{fullUpdate, "AddToHistory(5649426, R:18 G:52 B:86)",
                                          "UpdateCaption(123456)"};
    // With CTRL down, the hex goes to the clipboard before the history entry and the caption.
    QTest::newRow("ctrl copies first")
        << DragTools::Target << true << kSample
        << QStringList{fullUpdate, "CopyHexToClipboard(123456)",
                       "AddToHistory(5649426, R:18 G:52 B:86)", "UpdateCaption(123456)"};
    QTest::newRow("orange") << DragTools::Cross << false << kOrange
                            << QStringList{fullUpdate, "AddToHistory(33023, R:255 G:128 B:0)",
                                           "UpdateCaption(ff8000)"};
}

void tst_DragTools::releaseCommits() {
    QFETCH(DragTools::Tool, tool);
    QFETCH(bool, ctrlDown);
    QFETCH(ColorRef, colour);
    QFETCH(QStringList, expected);
    choose(tool);
    screen_.colour = colour;
    // Lets the host record toolState in the log at the moment a call reaches it, which the first
    // expected entry relies on.
    f_->host->describeState = [this, tool] { return toolState(tool); };

    press(tool, Qt::LeftButton, Qt::LeftButton);
    move(tool, Qt::LeftButton);
    f_->log.clear();
    // Set only after the move, yet it changes the outcome, so CTRL is read when the release
    // arrives.
    f_->host->ctrlDown = ctrlDown;
    // The colour under the pointer changes: the release commits the last
    // move's colour without reading again.
    screen_.colour = 0x000000;
    release(tool, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(f_->log, expected);
    // Still 1: the release used the last move's colour and never read the black pixel.
    QCOMPARE(screen_.reads, 1);
    // The drag cursor on the picture is unset, not replaced by another one.
    QVERIFY(!picture(tool)->testAttribute(Qt::WA_SetCursor));
    // The restored picture matches the spare copy pixel for pixel.
    QCOMPARE(pictureOf(picture(tool)), pictureOf(spare(tool)));
    QTRY_VERIFY(frmZoom::current() == nullptr);
}

void tst_DragTools::anotherButtonStateCancels_data() {
    QTest::addColumn<Qt::MouseButtons>("buttons");
    // Any button state other than the left button alone cancels the drag at the next move: right
    // added, right alone, or none.
    QTest::newRow("left and right") << Qt::MouseButtons(Qt::LeftButton | Qt::RightButton);
    QTest::newRow("right alone") << Qt::MouseButtons(Qt::RightButton);
    QTest::newRow("no button") << Qt::MouseButtons(Qt::NoButton);
}

void tst_DragTools::anotherButtonStateCancels() {
    QFETCH(Qt::MouseButtons, buttons);
    const DragTools::Tool tool = DragTools::Target;
    press(tool, Qt::LeftButton, Qt::LeftButton);
    move(tool, Qt::LeftButton);
    // For the rows that hold the right button, a right press is sent while left is still down,
    // before the cancelling moves.
    if (buttons & Qt::RightButton)
        press(tool, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    f_->log.clear();

    screen_.colour = kOrange;
    // The first move cancels the drag. The second shows that a cancelled tool stays idle and reads
    // nothing, since reads stays at 1.
    move(tool, buttons);
    move(tool, buttons);
    // The tool is back in its place, the fields keep the last sample and the
    // magnifier stays open.
    QCOMPARE(toolState(tool), QStringLiteral("zoom=open tool=idle picture=shown shape=#123456"));
    // The picture is back, even though the drag ended without a release.
    QCOMPARE(pictureOf(picture(tool)), pictureOf(spare(tool)));
    QCOMPARE(screen_.reads, 1);
    QCOMPARE(f_->log, QStringList());
    // The box keeps kSample's 5649426 although the screen now shows orange.
    QCOMPARE(f_->controls.txtColor->text(), QStringLiteral("5649426"));

    // A left release after the cancel commits nothing.
    release(tool, Qt::LeftButton, Qt::NoButton);
    // The release after a cancel neither logs nor closes the magnifier.
    QCOMPARE(f_->log, QStringList());
    QVERIFY(magnifierOpen());
}

void tst_DragTools::releasingTheSecondButtonResumesTheDrag() {
    const DragTools::Tool tool = DragTools::Cross;
    choose(tool);
    press(tool, Qt::LeftButton, Qt::LeftButton);
    move(tool, Qt::LeftButton);
    press(tool, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    // A move with both buttons held cancels the drag, as anotherButtonStateCancels shows.
    move(tool, Qt::LeftButton | Qt::RightButton);
    QVERIFY(!f_->tools->isDragging(tool));
    // Releasing only the right button leaves the tool idle. The drag resumes at the next left-only
    // move, which reads the pixel again.
    release(tool, Qt::RightButton, Qt::LeftButton);
    QVERIFY(!f_->tools->isDragging(tool));
    f_->log.clear();

    screen_.colour = kOrange;
    move(tool, Qt::LeftButton);
    QVERIFY(f_->tools->isDragging(tool));
    QVERIFY(f_->log.contains("txtColor=33023"));
    f_->log.clear();
    release(tool, Qt::LeftButton, Qt::NoButton);
    // The history entry carries the orange read after resuming, not the colour from before the
    // cancel.
    QCOMPARE(f_->log.filter("AddToHistory"), QStringList{"AddToHistory(33023, R:255 G:128 B:0)"});
    QTRY_VERIFY(frmZoom::current() == nullptr);
}

void tst_DragTools::plainClickLeavesTheMagnifierOpen_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
}

void tst_DragTools::plainClickLeavesTheMagnifierOpen() {
    QFETCH(Qt::MouseButton, button);
    const DragTools::Tool tool = DragTools::Target;
    // A press and release with no move in between never lift the tool. Nothing is read or logged,
    // and the magnifier opened by the press stays open.
    press(tool, button, button);
    release(tool, button, Qt::NoButton);
    QCOMPARE(toolState(tool), QStringLiteral("zoom=open tool=idle picture=shown shape=#ffffff"));
    QCOMPARE(f_->log, QStringList());
    QCOMPARE(screen_.reads, 0);

    // The next committed drag closes it.
    press(tool, Qt::LeftButton, Qt::LeftButton);
    // The move lifts the tool, so this release commits, and a committed release closes the
    // magnifier.
    move(tool, Qt::LeftButton);
    release(tool, Qt::LeftButton, Qt::NoButton);
    QVERIFY(!magnifierOpen());
}

void tst_DragTools::unreadablePixelLeavesTheColour() {
    const DragTools::Tool tool = DragTools::Target;
    // The scripted screen fails the read at this pointer, as the empty log and the white shape
    // below bear out.
    screen_.pointer = QPoint(-5, 300);
    press(tool, Qt::LeftButton, Qt::LeftButton);
    move(tool, Qt::LeftButton);
    // The tool is lifted, but nothing that was not read is shown.
    QVERIFY(f_->tools->isDragging(tool));
    // One read was attempted. Nothing was written, and the shape kept its idle white.
    QCOMPARE(screen_.reads, 1);
    QCOMPARE(f_->log, QStringList());
    QCOMPARE(shape(tool)->palette().color(QPalette::Window), QColor(Qt::white));
    // Released there, the drag ends without a commit.
    release(tool, Qt::LeftButton, Qt::NoButton);
    // A release with nothing read still closes the magnifier, unlike the cancel and the plain
    // click, which leave it open.
    QCOMPARE(toolState(tool), QStringLiteral("zoom=closed tool=idle picture=shown shape=#ffffff"));
    QCOMPARE(f_->log, QStringList());

    // A readable pixel later in a drag is shown and committed as usual; an
    // unreadable one after it keeps it.
    press(tool, Qt::LeftButton, Qt::LeftButton);
    move(tool, Qt::LeftButton);
    // Trace: the move at (-5, 300) fails; the one at (500, 500) reads kSample and shows it; the
    // one at (500, 5000) fails and leaves kSample in place. So the release commits 5649426.
    screen_.pointer = QPoint(500, 500);
    move(tool, Qt::LeftButton);
    screen_.pointer = QPoint(500, 5000);
    move(tool, Qt::LeftButton);
    release(tool, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(f_->log.filter("AddToHistory"), QStringList{"AddToHistory(5649426, R:18 G:52 B:86)"});
}

void tst_DragTools::showPickerType_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("targetShown");
    QTest::addColumn<bool>("crossShown");
    // Only 1 shows the target frame and only 2 the cross frame. 0, 3 and -1 hide both.
    QTest::newRow("0") << 0 << false << false;
    QTest::newRow("1 target") << 1 << true << false;
    QTest::newRow("2 cross") << 2 << false << true;
    QTest::newRow("3") << 3 << false << false;
    QTest::newRow("-1") << -1 << false << false;
}

void tst_DragTools::showPickerType() {
    QFETCH(int, number);
    QFETCH(bool, targetShown);
    QFETCH(bool, crossShown);
    // From either start: the number alone decides.
    for (int before : {1, 2}) {
        // Starting from each visible tool proves that the new number also hides the frame shown
        // before.
        f_->tools->ShowPickerType(before);
        f_->tools->ShowPickerType(number);
        QCOMPARE(f_->controls.frTarget->isVisible(), targetShown);
        QCOMPARE(f_->controls.frCross->isVisible(), crossShown);
    }
}

void tst_DragTools::upDownChoosesAndStoresTheTool_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("targetShown");
    QTest::addColumn<bool>("crossShown");
    QTest::newRow("1") << 1 << true << false;
    QTest::newRow("2") << 2 << false << true;
    QTest::newRow("3") << 3 << false << false;
}

void tst_DragTools::upDownChoosesAndStoresTheTool() {
    QFETCH(int, value);
    QFETCH(bool, targetShown);
    QFETCH(bool, crossShown);
    tinqua::test::SettingsSandbox sandbox;
    f_->controls.UpDown1->setValue(value);
    QCOMPARE(f_->controls.frTarget->isVisible(), targetShown);
    QCOMPARE(f_->controls.frCross->isVisible(), crossShown);
    // "none" is returned only for a missing value, so a match proves setValue stored the number as
    // text.
    QCOMPARE(tinqua::modRegistry::GetRegValue(tinqua::modRegistry::kProgramSection, "picker_type",
                                              "none"),
             QString::number(value));

    // Back to 0 by the down arrow: no tool, and 0 is stored.
    f_->controls.UpDown1->setValue(1);
    // The down button, found by its object name, takes the value from 1 to 0 as a user's click
    // would. The setValue rows never reach 0.
    f_->controls.UpDown1->findChild<QToolButton*>("down")->click();
    QCOMPARE(f_->controls.UpDown1->Value(), 0);
    QVERIFY(!f_->controls.frTarget->isVisible());
    QVERIFY(!f_->controls.frCross->isVisible());
    QCOMPARE(tinqua::modRegistry::GetRegValue(tinqua::modRegistry::kProgramSection, "picker_type",
                                              "none"),
             QStringLiteral("0"));
}

void tst_DragTools::upDownSurvivesAnUnwritableStore() {
    // The test needs settings kept in a file; on other setups it is skipped.
    if (!tinqua::test::SettingsSandbox::settingsAreAFile())
        QSKIP("the settings are not a file here");
    tinqua::test::SettingsSandbox sandbox;
    // The settings folder is a plain file: nothing can be written below it.
    QFile blocker(sandbox.folder() + "/Kelvo");
    // An empty file now sits where the settings folder should be, so nothing can be written below
    // that path.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The store's failure comes out of SetRegValue as a std::exception. The setValue below still
    // switches to the cross frame, so UpDown1 does not let that exception stop the switch.
    QVERIFY_THROWS_EXCEPTION(
        std::exception,
        tinqua::modRegistry::SetRegValue(tinqua::modRegistry::kProgramSection, "picker_type", "2"));
    f_->controls.UpDown1->setValue(2);
    QVERIFY(f_->controls.frCross->isVisible());
    QVERIFY(!f_->controls.frTarget->isVisible());
}

QTEST_MAIN(tst_DragTools)
#include "tst_DragTools.moc"
