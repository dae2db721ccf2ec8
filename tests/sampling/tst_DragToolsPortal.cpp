// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The drag tools where the screen cannot be read and the desktop picks: a
// press asks the desktop's picker, its answer is committed exactly as a drag
// release commits, a cancel or failure commits nothing, and a missing portal
// is told to the user.

#include "DragToolFixture.h"
#include "ScriptedScreenReader.h"
#include "platform/ScreenColorPicker.h"
#include "sampling/frmZoom.h"
#include "support/TestSupport.h"

#include <QMouseEvent>
#include <QTest>

using tinqua::ColorRef;
using tinqua::platform::PickResult;
using tinqua::platform::ScreenColorPicker;
using tinqua::platform::ScreenReader;
using tinqua::sampling::DragTools;
using tinqua::sampling::frmZoom;
using tinqua::test::DragToolFixture;
using tinqua::test::magnifierOpen;
using tinqua::test::ScriptedScreenReader;
using Status = PickResult::Status;

// Registers Status, so it can be a QTest data column and a QFETCH type.
Q_DECLARE_METATYPE(Status)

namespace {

// R 255, G 128, B 0.
constexpr ColorRef kOrange = 0x0080FF;

// The desktop's picker, answered by the test.
class FakeColorPicker : public ScreenColorPicker {
public:
    // Refuses a new pick while one is open and counts only the accepted ones.
    bool pick(const QString&) override {
        if (picking)
            return false;
        picking = true;
        ++picks;
        return true;
    }
    bool isPicking() const override { return picking; }
    // Clears picking before emitting finished, so a handler or a later press can start a new pick.
    // color defaults to 0 for answers that picked nothing.
    void answer(Status status, ColorRef color = 0) {
        picking = false;
        PickResult result;
        result.status = status;
        result.color = color;
        emit finished(result);
    }
    bool picking = false;
    int picks = 0;
};

// A screen that cannot be read, with the desktop's picker instead.
class UnreadableScreen : public ScreenReader {
public:
    // Every read fails and is counted, so reads above 0 would show the tools tried the screen.
    ColorRef pixelAt(QPoint) override {
        ++reads;
        return tinqua::platform::kPixelReadFailed;
    }
    // A black image of the requested size.
    QImage grab(const QRect& area) override {
        QImage image(area.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        return image;
    }
    QPoint cursorPos() override { return QPoint(); }
    ScreenColorPicker* colorPicker() override { return &picker; }

    FakeColorPicker picker;
    int reads = 0;
};

} // namespace

// screen_ lives for the whole run, so init resets its counters and picker state. messages_ records
// the texts shown to the user.
class tst_DragToolsPortal : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pressAsksTheDesktopInsteadOfDragging_data();
    void pressAsksTheDesktopInsteadOfDragging();
    void answerCommitsAsADragRelease_data();
    void answerCommitsAsADragRelease();
    void nothingPickedCommitsNothing_data();
    void nothingPickedCommitsNothing();
    void noPortalNamesTheBackendOfEachDesktop_data();
    void noPortalNamesTheBackendOfEachDesktop();
    void pressWhileThePickerIsOpenIsIgnored();

private:
    void mouse(DragTools::Tool tool, QEvent::Type type, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
        QLabel* target = tool == DragTools::Cross ? f_->controls.imgCross : f_->controls.imgTarget;
        const QPointF local(10, 10);
        QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
    QFrame* shape(DragTools::Tool tool) const {
        return tool == DragTools::Cross ? f_->controls.shpCross : f_->controls.shpTarget;
    }

    UnreadableScreen screen_;
    std::unique_ptr<DragToolFixture> f_;
    std::unique_ptr<tinqua::test::MessageRecorder> messages_;
};

void tst_DragToolsPortal::init() {
    screen_.picker.picking = false;
    screen_.picker.picks = 0;
    screen_.reads = 0;
    // The unreadable screen is installed before each fixture is built.
    ScreenReader::setInstance(&screen_);
    messages_ = std::make_unique<tinqua::test::MessageRecorder>();
    f_ = std::make_unique<DragToolFixture>();
    f_->show();
}

void tst_DragToolsPortal::cleanup() {
    // The fixture goes first, then the recorder, then the reader instance is cleared.
    f_.reset();
    messages_.reset();
    ScreenReader::setInstance(nullptr);
    frmZoom::UnloadZoom();
    QTRY_VERIFY(frmZoom::current() == nullptr);
}

void tst_DragToolsPortal::pressAsksTheDesktopInsteadOfDragging_data() {
    QTest::addColumn<DragTools::Tool>("tool");
    QTest::addColumn<Qt::MouseButton>("button");
    // Only a left press asks the picker; right and middle leave picks at 0.
    QTest::addColumn<int>("picks");
    QTest::newRow("target, left") << DragTools::Target << Qt::LeftButton << 1;
    QTest::newRow("cross, left") << DragTools::Cross << Qt::LeftButton << 1;
    QTest::newRow("target, right") << DragTools::Target << Qt::RightButton << 0;
    QTest::newRow("cross, middle") << DragTools::Cross << Qt::MiddleButton << 0;
}

void tst_DragToolsPortal::pressAsksTheDesktopInsteadOfDragging() {
    QFETCH(DragTools::Tool, tool);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, picks);
    f_->tools->ShowPickerType(tool);

    mouse(tool, QEvent::MouseButtonPress, button, button);
    QCOMPARE(screen_.picker.picks, picks);
    // The desktop's picker has its own magnifier; ours stays closed, and
    // moves and the release neither drag nor read.
    mouse(tool, QEvent::MouseMove, Qt::NoButton, button);
    // Neither the move nor the release below lifts the tool or reads.
    QVERIFY(!f_->tools->isDragging(tool));
    mouse(tool, QEvent::MouseButtonRelease, button, Qt::NoButton);
    QVERIFY(!magnifierOpen());
    QCOMPARE(screen_.reads, 0);
    QCOMPARE(f_->log, QStringList());
}

void tst_DragToolsPortal::answerCommitsAsADragRelease_data() {
    QTest::addColumn<DragTools::Tool>("tool");
    QTest::addColumn<bool>("ctrlAtPress");
    QTest::addColumn<bool>("activeSync");
    QTest::newRow("target") << DragTools::Target << false << false;
    QTest::newRow("target, CTRL") << DragTools::Target << true << false;
    QTest::newRow("cross, CTRL, active sync") << DragTools::Cross << true << true;
    QTest::newRow("cross, active sync") << DragTools::Cross << false << true;
}

void tst_DragToolsPortal::answerCommitsAsADragRelease() {
    QFETCH(DragTools::Tool, tool);
    QFETCH(bool, ctrlAtPress);
    QFETCH(bool, activeSync);

    // What a drag over the colour followed by its release writes and calls.
    ScriptedScreenReader readable;
    // The first half records the log of a real drag and release on a readable screen, to serve as
    // the reference.
    readable.colour = kOrange;
    ScreenReader::setInstance(&readable);
    f_->tools->ShowPickerType(tool);
    f_->controls.cbFullSync->setChecked(activeSync);
    f_->host->ctrlDown = ctrlAtPress;
    mouse(tool, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    mouse(tool, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    mouse(tool, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    // Copied before the fixture is replaced.
    const QStringList dragged = f_->log;
    QVERIFY(dragged.contains("AddToHistory(33023, R:255 G:128 B:0)"));
    QCOMPARE(dragged.contains("CopyHexToClipboard(ff8000)"), ctrlAtPress);

    // The same through the desktop's picker, on a fresh window.
    ScreenReader::setInstance(&screen_);
    // A new fixture, so the log starts empty. readable stays in scope until the end, but it is no
    // longer the instance.
    f_ = std::make_unique<DragToolFixture>();
    f_->show();
    f_->tools->ShowPickerType(tool);
    f_->controls.cbFullSync->setChecked(activeSync);
    f_->host->ctrlDown = ctrlAtPress;
    mouse(tool, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    mouse(tool, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    // The desktop's picker had the keyboard meanwhile: CTRL counts as it was at the press.
    f_->host->ctrlDown = !ctrlAtPress;
    // Neither the press nor the release commits anything; only the answer does.
    QCOMPARE(f_->log, QStringList());
    screen_.picker.answer(Status::Picked, kOrange);
    // The answer's log matches the drag's entry for entry, with CopyHexToClipboard only when CTRL
    // was down at the press, even though ctrlDown now holds the opposite.
    QCOMPARE(f_->log, dragged);
    // No live colour is ever shown, so the shape stays white.
    QCOMPARE(shape(tool)->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(!f_->tools->isDragging(tool));
    QVERIFY(messages_->texts.isEmpty());
}

void tst_DragToolsPortal::nothingPickedCommitsNothing_data() {
    QTest::addColumn<Status>("status");
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    // Cancelled, Failed and TimedOut stay silent. Only Unavailable shows a message, matched by its
    // start because the text goes on.
    QTest::newRow("cancelled") << Status::Cancelled << none;
    QTest::newRow("failed") << Status::Failed << none;
    QTest::newRow("timed out") << Status::TimedOut << none;
    QTest::newRow("no portal") << Status::Unavailable
                               << QStringList{"Picking screen colors needs the desktop portal "
                                              "(xdg-desktop-portal)"};
}

void tst_DragToolsPortal::nothingPickedCommitsNothing() {
    QFETCH(Status, status);
    QFETCH(QStringList, messages);
    mouse(DragTools::Target, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    // Every status comes with kOrange, which shows that answers other than Picked ignore the
    // colour.
    screen_.picker.answer(status, kOrange);
    QCOMPARE(f_->log, QStringList());
    QCOMPARE(messages_->texts.size(), messages.size());
    for (int i = 0; i < messages.size(); ++i)
        QVERIFY2(messages_->texts.at(i).startsWith(messages.at(i)),
                 qPrintable(messages_->texts.at(i)));
    // The next press asks again.
    mouse(DragTools::Target, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    // 2, because the answer cleared picking and the new press was accepted.
    QCOMPARE(screen_.picker.picks, 2);
}

void tst_DragToolsPortal::noPortalNamesTheBackendOfEachDesktop_data() {
    QTest::addColumn<QString>("named");
    // Every row runs the same setup, so the one message must name all three backends for all the
    // rows to pass.
    QTest::newRow("GNOME") << "xdg-desktop-portal-gnome on GNOME";
    QTest::newRow("KDE") << "xdg-desktop-portal-kde on KDE";
    QTest::newRow("wlroots")
        << "xdg-desktop-portal-wlr together with xdg-desktop-portal-gtk on wlroots";
}

void tst_DragToolsPortal::noPortalNamesTheBackendOfEachDesktop() {
    QFETCH(QString, named);
    mouse(DragTools::Target, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    screen_.picker.answer(Status::Unavailable, kOrange);
    QCOMPARE(messages_->texts.size(), 1);
    QVERIFY2(messages_->texts.constFirst().contains(named),
             qPrintable(messages_->texts.constFirst()));
}

void tst_DragToolsPortal::pressWhileThePickerIsOpenIsIgnored() {
    mouse(DragTools::Target, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    // Sent while the picker is still open; pick refuses it, so picks stays 1.
    mouse(DragTools::Target, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(screen_.picker.picks, 1);
    screen_.picker.answer(Status::Picked, kOrange);
    // One answer, one history entry.
    QCOMPARE(f_->log.filter("AddToHistory").size(), 1);
}

QTEST_MAIN(tst_DragToolsPortal)
#include "tst_DragToolsPortal.moc"
