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

const QRect kColourArea(700, 500, 120, 120);

class ColourWindow : public QWidget {
public:
    ColourWindow() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint) {
        setGeometry(kColourArea);
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
        setPalette(palette);
    }
};

} // namespace

class tst_DragToolsOnScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dragSamplesAndReleaseCommits();
    void secondButtonCancelsUntilReleased();

private:
    QPoint toolCentre() const {
        const QLabel* tool = f_->controls.imgTarget;
        return tool->mapToGlobal(tool->rect().center());
    }
    QColor shapeColour() const { return f_->controls.shpTarget->palette().color(QPalette::Window); }
    void pressOnTheTool();

    ColourWindow colour_;
    std::unique_ptr<DragToolFixture> f_;
};

void tst_DragToolsOnScreen::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    colour_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&colour_));
    QTRY_COMPARE(ScreenReader::instance().pixelAt(kColourArea.topLeft()), 0x563412);
}

void tst_DragToolsOnScreen::init() {
    f_ = std::make_unique<DragToolFixture>();
    f_->move(250, 250);
    f_->show();
    QVERIFY(QTest::qWaitForWindowExposed(f_.get()));
    f_->activateWindow();
}

void tst_DragToolsOnScreen::cleanup() {
    xdotool({"mouseup", "1"});
    xdotool({"mouseup", "3"});
    f_.reset();
    frmZoom::UnloadZoom();
    QTRY_VERIFY(frmZoom::current() == nullptr);
}

void tst_DragToolsOnScreen::pressOnTheTool() {
    QVERIFY(movePointerTo(toolCentre()));
    QTRY_COMPARE(QCursor::pos(), toolCentre());
    QVERIFY(xdotool({"mousedown", "1"}));
    QTRY_VERIFY(magnifierOpen());
    QVERIFY(!f_->tools->isDragging(DragTools::Target));
}

void tst_DragToolsOnScreen::dragSamplesAndReleaseCommits() {
    pressOnTheTool();
    QVERIFY(movePointerTo(toolCentre() + QPoint(6, 6)));
    QTRY_VERIFY(f_->tools->isDragging(DragTools::Target));
    QVERIFY(f_->controls.imgTarget->pixmap().isNull());

    // Off the window, onto the corner pixel of the coloured one: the hot spot
    // is the pixel read.
    QVERIFY(movePointerTo(QPoint(500, 400)));
    QVERIFY(movePointerTo(kColourArea.topLeft()));
    QTRY_COMPARE(f_->controls.txtColor->text(), QStringLiteral("5649426"));
    QCOMPARE(f_->controls.txtRed->text(), QStringLiteral("18"));
    QCOMPARE(f_->controls.txtGreen->text(), QStringLiteral("52"));
    QCOMPARE(f_->controls.txtBlue->text(), QStringLiteral("86"));
    QCOMPARE(f_->controls.txtColorHexRGB->text(), QStringLiteral("123456"));
    QCOMPARE(shapeColour(), QColor(0x12, 0x34, 0x56));
    QVERIFY(f_->log.filter("AddToHistory").isEmpty());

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
    QVERIFY(movePointerTo(kColourArea.center() + QPoint(5, 5)));
    QTRY_VERIFY(!f_->tools->isDragging(DragTools::Target));
    QVERIFY(!f_->controls.imgTarget->pixmap().isNull());
    QVERIFY(magnifierOpen());

    // Without it the drag goes on, and the left release commits.
    QVERIFY(xdotool({"mouseup", "3"}));
    QVERIFY(movePointerTo(kColourArea.center() + QPoint(10, 10)));
    QTRY_VERIFY(f_->tools->isDragging(DragTools::Target));
    QVERIFY(xdotool({"mouseup", "1"}));
    QTRY_COMPARE(f_->log.filter("AddToHistory"),
                 QStringList{"AddToHistory(5649426, R:18 G:52 B:86)"});
    QTRY_VERIFY(!magnifierOpen());
}

QTEST_MAIN(tst_DragToolsOnScreen)
#include "tst_DragToolsOnScreen.moc"
