// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// A real drag on an X server with a window manager: the pointer, driven
// through the X server, presses on the target tool, carries it onto a window
// of a known colour and releases it there. Read through the real screen.

#include "DragToolFixture.h"
#include "platform/ScreenReader.h"
#include "sampling/frmZoom.h"
#include "support/X11Input.h"

#include <QProcess>
#include <QTest>

using tinqua::platform::ScreenReader;
using tinqua::sampling::DragTools;
using tinqua::sampling::frmZoom;
using tinqua::test::DragToolFixture;
using tinqua::test::magnifierOpen;

using tinqua::test::movePointerTo;
using tinqua::test::pointer;
using tinqua::test::xdotool;

namespace {

// Both windows sit at fixed screen positions, so reads can aim at known pixels: this one covers x
// 700 to 819 and y 500 to 619.
const QRect kColourArea(700, 500, 120, 120);

// Right of the coloured area, touching it: the first orange column is a boundary.
const QRect kOrangeArea(kColourArea.right() + 1, kColourArea.top(), 60, kColourArea.height());

// Frameless and bypassing the window manager, so the window lands exactly on its area with no
// decoration over its pixels. Its background is filled with the given colour.
class ColourWindow : public QWidget {
public:
    explicit ColourWindow(QRect area = kColourArea, QColor colour = QColor(0x12, 0x34, 0x56))
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint) {
        setGeometry(area);
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, colour);
        setPalette(palette);
    }
};

} // namespace

// Uses the real ScreenReader and a pointer moved through X helper commands. Those events arrive
// asynchronously, so most checks poll with QTRY.
class tst_DragToolsOnScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dragSamplesAndReleaseCommits();
    void secondButtonCancelsUntilReleased();
    void arrowKeysStepTheDraggedPointer_data();
    void arrowKeysStepTheDraggedPointer();
    void arrowKeysLeaveThePointerWithoutADrag();

private:
    QPoint toolCentre() const {
        const QLabel* tool = f_->controls.imgTarget;
        return tool->mapToGlobal(tool->rect().center());
    }
    QColor shapeColour() const { return f_->controls.shpTarget->palette().color(QPalette::Window); }
    void pressOnTheTool();

    ColourWindow colour_;
    // Both coloured windows are members, so they exist for every test; initTestCase shows them
    // once.
    ColourWindow orange_{kOrangeArea, QColor(0xff, 0x80, 0x00)};
    std::unique_ptr<DragToolFixture> f_;
};

void tst_DragToolsOnScreen::initTestCase() {
    // The helpers drive an X server, so the test is meaningful only on the xcb platform.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    colour_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&colour_));
    // Polls the real screen until the corner pixel reads 0x563412, the packed form of 0x12, 0x34,
    // 0x56. After that, later reads of the area are known to see the window.
    QTRY_COMPARE(ScreenReader::instance().pixelAt(kColourArea.topLeft()), 0x563412);
    orange_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&orange_));
    QTRY_COMPARE(ScreenReader::instance().pixelAt(kOrangeArea.topLeft()), 0x0080ff);
}

void tst_DragToolsOnScreen::init() {
    f_ = std::make_unique<DragToolFixture>();
    f_->move(250, 250);
    f_->show();
    QVERIFY(QTest::qWaitForWindowExposed(f_.get()));
    // Activation is meant to give the fixture the keyboard, so that keys sent through X reach the
    // tools.
    f_->activateWindow();
}

void tst_DragToolsOnScreen::cleanup() {
    // Both buttons are released even when a test failed mid-drag, so no held button carries into
    // the next test.
    xdotool({"mouseup", "1"});
    xdotool({"mouseup", "3"});
    f_.reset();
    frmZoom::UnloadZoom();
    QTRY_VERIFY(frmZoom::current() == nullptr);
}

void tst_DragToolsOnScreen::pressOnTheTool() {
    QVERIFY(movePointerTo(toolCentre()));
    // Waits until Qt sees the pointer at the tool's centre, so the press lands on the label.
    QTRY_COMPARE(QCursor::pos(), toolCentre());
    QVERIFY(xdotool({"mousedown", "1"}));
    QTRY_VERIFY(magnifierOpen());
    QVERIFY(!f_->tools->isDragging(DragTools::Target));
}

void tst_DragToolsOnScreen::dragSamplesAndReleaseCommits() {
    pressOnTheTool();
    // This small move is what lifts the tool and empties its picture.
    QVERIFY(movePointerTo(toolCentre() + QPoint(6, 6)));
    QTRY_VERIFY(f_->tools->isDragging(DragTools::Target));
    QVERIFY(f_->controls.imgTarget->pixmap().isNull());

    // Off the window, onto the corner pixel of the coloured one: the hot spot
    // is the pixel read.
    QVERIFY(movePointerTo(QPoint(500, 400)));
    // The corner is the window's first pixel. Reading 5649426 there shows that the hot spot, and
    // no other part of the cursor, picks the pixel.
    QVERIFY(movePointerTo(kColourArea.topLeft()));
    QTRY_COMPARE(f_->controls.txtColor->text(), QStringLiteral("5649426"));
    QCOMPARE(f_->controls.txtRed->text(), QStringLiteral("18"));
    QCOMPARE(f_->controls.txtGreen->text(), QStringLiteral("52"));
    QCOMPARE(f_->controls.txtBlue->text(), QStringLiteral("86"));
    QCOMPARE(f_->controls.txtColorHexRGB->text(), QStringLiteral("123456"));
    QCOMPARE(shapeColour(), QColor(0x12, 0x34, 0x56));
    QVERIFY(f_->log.filter("AddToHistory").isEmpty());

    // The history entry appears only with the release, after which the tool is idle, its picture
    // back and the shape white.
    QVERIFY(xdotool({"mouseup", "1"}));
    QTRY_COMPARE(f_->log.filter("AddToHistory"),
                 QStringList{"AddToHistory(5649426, R:18 G:52 B:86)"});
    QVERIFY(!f_->tools->isDragging(DragTools::Target));
    QVERIFY(!f_->controls.imgTarget->pixmap().isNull());
    QCOMPARE(shapeColour(), QColor(Qt::white));
    QTRY_VERIFY(!magnifierOpen());
}

void tst_DragToolsOnScreen::secondButtonCancelsUntilReleased() {
    pressOnTheTool();
    QVERIFY(movePointerTo(kColourArea.center()));
    QTRY_COMPARE(f_->controls.txtColor->text(), QStringLiteral("5649426"));

    // The right button joins in: the next move puts the tool back.
    QVERIFY(xdotool({"mousedown", "3"}));
    // With both buttons held, this move cancels the drag, yet the magnifier stays open.
    QVERIFY(movePointerTo(kColourArea.center() + QPoint(5, 5)));
    QTRY_VERIFY(!f_->tools->isDragging(DragTools::Target));
    QVERIFY(!f_->controls.imgTarget->pixmap().isNull());
    QVERIFY(magnifierOpen());

    // Without it the drag goes on, and the left release commits.
    QVERIFY(xdotool({"mouseup", "3"}));
    // Once the right button is up, the next move lifts the tool again.
    QVERIFY(movePointerTo(kColourArea.center() + QPoint(10, 10)));
    QTRY_VERIFY(f_->tools->isDragging(DragTools::Target));
    QVERIFY(xdotool({"mouseup", "1"}));
    QTRY_COMPARE(f_->log.filter("AddToHistory"),
                 QStringList{"AddToHistory(5649426, R:18 G:52 B:86)"});
    QTRY_VERIFY(!magnifierOpen());
}

void tst_DragToolsOnScreen::arrowKeysStepTheDraggedPointer_data() {
    QTest::addColumn<int>("startX");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("endX");
    QTest::addColumn<QString>("colour"); // txtColor after the step
    QTest::addColumn<QString>("hex");
    // boundary is kOrangeArea.left(), that is 700 + 120 = 820, the first orange column; 819 is the
    // last column of the first colour.
    const int boundary = kOrangeArea.left();
    QTest::newRow("right onto the boundary") << boundary - 1 << "Right" << boundary << "33023"
                                             << "ff8000";
    QTest::newRow("left off it") << boundary << "Left" << boundary - 1 << "5649426"
                                 << "123456";
    // shift+Right steps ten pixels: from 810 it lands on 820 and reads orange, while from 809 it
    // stops on 819 and keeps the first colour.
    QTest::newRow("shift right, ten") << boundary - 10 << "shift+Right" << boundary << "33023"
                                      << "ff8000";
    QTest::newRow("shift right, one short")
        << boundary - 11 << "shift+Right" << boundary - 1 << "5649426"
        << "123456";
}

void tst_DragToolsOnScreen::arrowKeysStepTheDraggedPointer() {
    QFETCH(int, startX);
    QFETCH(QString, key);
    QFETCH(int, endX);
    QFETCH(QString, colour);
    QFETCH(QString, hex);
    const int y = kColourArea.center().y();
    pressOnTheTool();
    QVERIFY(movePointerTo({startX, y}));
    // The starting colour depends only on which side of the boundary startX lies.
    const QString startColour = startX >= kOrangeArea.left() ? "33023" : "5649426";
    QTRY_COMPARE(f_->controls.txtColor->text(), startColour);
    QVERIFY(f_->tools->isDragging(DragTools::Target));
    // Log entries after this index belong to the key step.
    const qsizetype writesBefore = f_->log.size();

    QVERIFY(xdotool({"key", key}));
    QTRY_COMPARE(pointer(), QPoint(endX, y));
    QTRY_COMPARE(f_->controls.txtColor->text(), colour);
    QCOMPARE(f_->controls.txtColorHexRGB->text(), hex);
    QCOMPARE(shapeColour(), QColor('#' + hex));
    // The step went through the move's sampling: boxes written as for a move.
    if (colour != startColour) {
        // Only when the colour changed is exactly one txtColor write expected, as for a move.
        QCOMPARE(f_->log.mid(writesBefore).filter("txtColor="), QStringList{"txtColor=" + colour});
        QVERIFY(f_->log.mid(writesBefore).contains("txtColorHexRGB=" + hex));
    }
    QVERIFY(magnifierOpen());
    QVERIFY(f_->tools->isDragging(DragTools::Target));

    QVERIFY(xdotool({"mouseup", "1"}));
    QTRY_COMPARE(f_->log.filter("AddToHistory").size(), 1);
    // The release commits the colour reached by the step.
    QVERIFY(f_->log.filter("AddToHistory").constFirst().startsWith("AddToHistory(" + colour));
}

void tst_DragToolsOnScreen::arrowKeysLeaveThePointerWithoutADrag() {
    QVERIFY(movePointerTo(toolCentre()));
    QTRY_COMPARE(pointer(), toolCentre());
    // With no drag in progress, the arrow key must leave the pointer where it is.
    QVERIFY(xdotool({"key", "Right"}));
    // Nothing positive can be polled for here, so a fixed wait gives any stray move time to
    // happen.
    QTest::qWait(200);
    QCOMPARE(pointer(), toolCentre());
    QVERIFY(f_->log.isEmpty());
}

QTEST_MAIN(tst_DragToolsOnScreen)
#include "tst_DragToolsOnScreen.moc"
