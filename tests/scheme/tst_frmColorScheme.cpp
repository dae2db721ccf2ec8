// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The floating scheme window: its layout and colours, closing by its close
// picture, and dragging it by its body or caption strip (here without a
// window manager, so the window follows the pointer itself).

#include "history/FakeFileDialogService.h"
#include "scheme/frmColorScheme.h"
#include "widgets/SwatchColor.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using tinqua::ColorRef;
using tinqua::makeColorRef;
using tinqua::scheme::frmColorScheme;
using tinqua::widgets::swatchColor;

namespace {

// Builds one mouse event at pos in target's coordinates, with its global position taken from where
// target is at this moment, and delivers it at once without the event queue; button is the one
// that changed, buttons are those still held after the event.
void sendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Presses on target at from, moves the pointer by delta and releases.
void drag(QWidget* target, QPoint from, QPoint delta, Qt::MouseButton button) {
    sendMouse(target, QEvent::MouseButtonPress, from, button, button);
    // Each move is computed where target now is, as the pointer stays on it.
    sendMouse(target, QEvent::MouseMove, from + delta / 2, Qt::NoButton, button);
    // The second step is delta minus delta / 2, so the two steps always add up to delta whatever
    // the rounding: for (55, -60) they are (28, -30) and (27, -30).
    sendMouse(target, QEvent::MouseMove, from + delta - delta / 2, Qt::NoButton, button);
    // Released at from in target's coordinates, so if target followed the pointer the release
    // lands on screen at the pressed point plus delta; no button is held afterwards.
    sendMouse(target, QEvent::MouseButtonRelease, from, button, Qt::NoButton);
}

} // namespace

// Each slot works on a fresh window made by init, launched for (200, 100, 20) and placed at (100,
// 100); every position check below is measured against that spot.
class tst_frmColorScheme : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void layout();
    void showsTheSchemeOfItsColour();
    void keepsItsColours();
    void closePictureClosesIt();
    void dragMovesIt_data();
    void dragMovesIt();
    void swatchesAndClosePictureDoNotDrag();
    void contextMenuExportsItsColours();

private:
    // Guarded pointer: it becomes null once the window is deleted, which is how the tests see that
    // a close took effect.
    QPointer<frmColorScheme> window_;
};

void tst_frmColorScheme::init() {
    window_ = frmColorScheme::LaunchColorScheme(makeColorRef(200, 100, 20));
    QVERIFY(window_);
    window_->move(100, 100);
    // Waits until the window is really shown, so geometry, childAt and mapToGlobal reflect the
    // placed window.
    QVERIFY(QTest::qWaitForWindowExposed(window_.data()));
}

void tst_frmColorScheme::cleanup() {
    if (window_)
        window_->close();
    // Close only posts the deletion because the window deletes itself on close; delivering the
    // deferred deletes here nulls window_ and also removes any other window a test closed, before
    // the next init.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window_);
}

void tst_frmColorScheme::layout() {
    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    // No parent, deleted on close, and its closing does not count towards quitting the
    // application.
    QVERIFY(!window_->parentWidget());
    QVERIFY(window_->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!window_->testAttribute(Qt::WA_QuitOnClose));
    QCOMPARE(window_->size(), QSize(226, 240));
    QCOMPARE(swatchColor(window_.data()), ColorRef(0xE0E0E0));

    QLabel* caption = window_->lblCaption();
    QCOMPARE(caption->text(), QString("Color Scheme"));
    QCOMPARE(caption->geometry(), QRect(0, 0, 265, 20));
    QCOMPARE(swatchColor(caption), ColorRef(0x808080));
    QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(caption->font().family(), QString("Verdana"));
    QCOMPARE(caption->font().pointSize(), 9);

    QCOMPARE(window_->imgClose()->geometry(), QRect(208, 1, 17, 17));
    QCOMPARE(window_->imgClose()->toolTip(), QString("Close note"));
    QVERIFY(!window_->imgClose()->pixmap().isNull());
    // Above the caption strip, so that it receives the clicks.
    QCOMPARE(window_->childAt(215, 8), window_->imgClose());

    // Swatch i sits in column i % 3 and row i / 3; for i = 5 that is left 152 and top 96.
    const int left[3] = {8, 80, 152};
    const int top[3] = {24, 96, 168};
    // Only the first, the centre and the last swatch carry a tip.
    const QString tips[9] = {"Selected color",     "", "", "", "Grey scale", "", "", "",
                             "Complimentary color"};
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(window_->picScheme(i)->objectName(), QString("picScheme_%1").arg(i));
        QCOMPARE(window_->picScheme(i)->geometry(), QRect(left[i % 3], top[i / 3], 65, 65));
        QCOMPARE(window_->picScheme(i)->toolTip(), tips[i]);
    }
}

void tst_frmColorScheme::showsTheSchemeOfItsColour() {
    // Listed in swatch index order, three per row; index 0 is the launch colour itself.
    const ColorRef expected[9] = {
        makeColorRef(200, 100, 20),  makeColorRef(75, 0, 0),      makeColorRef(255, 225, 145),
        makeColorRef(25, 0, 0),      makeColorRef(121, 121, 121), makeColorRef(0, 30, 110),
        makeColorRef(230, 255, 255), makeColorRef(180, 255, 255), makeColorRef(55, 155, 235)};
    for (int i = 0; i < 9; ++i)
        QCOMPARE(swatchColor(window_->picScheme(i)), expected[i]);
}

void tst_frmColorScheme::keepsItsColours() {
    // Another window for another colour changes nothing here.
    QPointer<frmColorScheme> other = frmColorScheme::LaunchColorScheme(0);
    // Launched with 0, its last swatch is white, while this test's window still shows the values
    // checked in showsTheSchemeOfItsColour.
    QCOMPARE(swatchColor(other->picScheme(8)), ColorRef(0xFFFFFF));
    QCOMPARE(swatchColor(window_->picScheme(0)), makeColorRef(200, 100, 20));
    QCOMPARE(swatchColor(window_->picScheme(8)), makeColorRef(55, 155, 235));
    // Closed here but deleted only when cleanup delivers the deferred deletes.
    other->close();
}

void tst_frmColorScheme::closePictureClosesIt() {
    // A press released elsewhere is no click.
    QLabel* close = window_->imgClose();
    // Pressed inside the 17-pixel picture and released at (40, 40), outside it.
    sendMouse(close, QEvent::MouseButtonPress, QPoint(8, 8), Qt::LeftButton, Qt::LeftButton);
    sendMouse(close, QEvent::MouseButtonRelease, QPoint(40, 40), Qt::LeftButton, Qt::NoButton);
    QTest::mouseClick(close, Qt::RightButton);
    // Delivered so that a close, had one happened, would already have nulled window_.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window_ && window_->isVisible());
    // Neither the cancelled press nor the right click moved the window.
    QCOMPARE(window_->pos(), QPoint(100, 100));

    QTest::mouseClick(close, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window_);
}

// onCaption chooses what is pressed, delta is the whole pointer travel; every row expects the
// window to end at (100, 100) plus delta, whatever the button.
void tst_frmColorScheme::dragMovesIt_data() {
    QTest::addColumn<bool>("onCaption");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("delta");
    QTest::newRow("body, left") << false << Qt::LeftButton << QPoint(30, 20);
    QTest::newRow("body between swatches, right") << false << Qt::RightButton << QPoint(-40, 7);
    QTest::newRow("caption, left") << true << Qt::LeftButton << QPoint(55, -60);
    // With (1, 1) the first step takes the whole travel and the second step is zero.
    QTest::newRow("caption, middle") << true << Qt::MiddleButton << QPoint(1, 1);
}

void tst_frmColorScheme::dragMovesIt() {
    QFETCH(bool, onCaption);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, delta);
    // The cast gives both branches of the conditional the common type QWidget*.
    QWidget* target = onCaption ? static_cast<QWidget*>(window_->lblCaption()) : window_.data();
    // On the caption strip, or on the body in the gap between two swatch columns.
    const QPoint from = onCaption ? QPoint(50, 10) : QPoint(76, 120);
    // Proves the press hits target itself and not a child: x = 76 falls between the swatch columns
    // at 8 to 72 and 80 to 144, and y = 120 lies in the middle row, 96 to 160.
    QCOMPARE(target->childAt(from), nullptr);
    drag(target, from, delta, button);
    QCOMPARE(window_->pos(), QPoint(100, 100) + delta);
    // Moving after the release leaves it where it is.
    sendMouse(window_.data(), QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton);
    QCOMPARE(window_->pos(), QPoint(100, 100) + delta);
}

void tst_frmColorScheme::swatchesAndClosePictureDoNotDrag() {
    // The centre swatch gets the press and the moves itself, and the window stays where it was.
    drag(window_->picScheme(4), QPoint(30, 30), QPoint(40, 40), Qt::LeftButton);
    QCOMPARE(window_->pos(), QPoint(100, 100));
    // The moves go to (28, 28) and (48, 48), outside the picture, and the release comes back at
    // (8, 8); the window neither moves nor goes away.
    drag(window_->imgClose(), QPoint(8, 8), QPoint(40, 40), Qt::LeftButton);
    QVERIFY(window_);
    QCOMPARE(window_->pos(), QPoint(100, 100));
}

void tst_frmColorScheme::contextMenuExportsItsColours() {
    // The folder and the exported file are removed when dir goes out of scope.
    QTemporaryDir dir;
    FakeFileDialogService dialogs;
    // The fake dialog accepts with a path that has no extension and the text-list filter; the test
    // expects the export to appear as scheme.txt.
    dialogs.answer = {tinqua::history::FileDialogResult::Outcome::Accepted, dir.filePath("scheme"),
                      "Hex Color List (*.txt)"};
    frmColorScheme* window = frmColorScheme::LaunchColorScheme(makeColorRef(255, 0, 0));
    bool chosen = false;
    // A zero timer fires only once events are processed; it finds the open popup menu, triggers
    // its export item, closes the menu and records that the choice was made.
    QTimer::singleShot(0, this, [&chosen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        auto* item = menu->findChild<QAction*>("mnuExportColors");
        QVERIFY(item);
        QCOMPARE(item->text(), QString("Export Colors..."));
        item->trigger();
        menu->close();
        chosen = true;
    });
    // On a swatch, as a user would right-click.
    QLabel* swatch = window->picScheme(4);
    // The press alone, and its system's context menu event, open nothing.
    sendMouse(swatch, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton, Qt::RightButton);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            swatch->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(swatch, &event);
    // Nothing has run the timer yet, so no menu has been shown.
    QVERIFY(!chosen);
    sendMouse(swatch, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::RightButton, Qt::NoButton);
    // By the time the release returns, the menu was shown and the timer fired while it was open.
    QVERIFY(chosen);
    QFile file(dir.filePath("scheme.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 10); // nine colours and the last line end
    QCOMPARE(lines.constFirst(), QByteArray("#ff0000"));
    QCOMPARE(lines.at(8), QByteArray("#00ffff"));
    // Closed here; its deferred deletion is delivered in cleanup.
    window->close();
}

QTEST_MAIN(tst_frmColorScheme)
#include "tst_frmColorScheme.moc"
