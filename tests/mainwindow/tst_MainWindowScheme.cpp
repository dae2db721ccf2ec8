// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The scheme row and the floating scheme windows as the main window
// composes them: the row's colours, a double click on a swatch, the
// "Scheme" button's two heights, launching and closing scheme windows.
#include "MainWindowFixture.h"
#include "scheme/frmColorScheme.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace tinqua;
using test::MainWindowFixture;

namespace {

// Deferred deletions are delivered first, so a scheme window that was closed and queued for
// deletion is destroyed before the list is built. Of the windows left, only visible top-level
// scheme windows are returned.
QList<scheme::frmColorScheme*> openSchemeWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<scheme::frmColorScheme*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<scheme::frmColorScheme*>(widget);
            window && window->isVisible())
            windows << window;
    return windows;
}

// Whether the whole control lies inside the window's client area.
bool shownInWindow(QWidget* control) {
    const QWidget* window = control->window();
    return window->rect().contains(QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
}

// Reads the colour of each swatch in ui array order. The tests expect eight entries, the first
// being the selected colour and the last the inverse.
QList<ColorRef> rowColors(MainWindowFixture& f) {
    QList<ColorRef> colors;
    for (QLabel* swatch : f.ui().picColorScheme)
        colors << widgets::swatchColor(swatch);
    return colors;
}

} // namespace

class tst_MainWindowScheme : public QObject {
    Q_OBJECT
private slots:
    void rowForBlack();
    void doubleClickSelectsSwatchColor_data();
    void doubleClickSelectsSwatchColor();
    void schemeButtonTogglesTheRow();
    void launchOpensIndependentTopmostWindows();
    void closingMainWindowClosesSchemeWindows();
};

// For black the row must hold black in slots 0, 1 and 3, greys of 125 and 130 in slots 2 and 4,
// and white in the last three slots, the last of them being the inverse.
void tst_MainWindowScheme::rowForBlack() {
    MainWindowFixture f;
    f.w().SetColor(0);
    const ColorRef white = makeColorRef(255, 255, 255);
    QCOMPARE(rowColors(f), (QList<ColorRef>{0, 0, makeColorRef(125, 125, 125), 0,
                                            makeColorRef(130, 130, 130), white, white, white}));
}

// Row one double clicks swatch 0, which already holds the selected black, so the last swatch stays
// white. Row two double clicks swatch 7, which holds white, so white becomes selected and the
// rebuilt row's last swatch, its inverse, turns black (0).
void tst_MainWindowScheme::doubleClickSelectsSwatchColor_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<ColorRef>("selected");
    QTest::addColumn<ColorRef>("swatch7After");
    const ColorRef white = makeColorRef(255, 255, 255);
    QTest::newRow("selected color") << 0 << 0 << white;
    QTest::newRow("inverse") << 7 << white << 0;
}

void tst_MainWindowScheme::doubleClickSelectsSwatchColor() {
    QFETCH(int, index);
    QFETCH(ColorRef, selected);
    QFETCH(ColorRef, swatch7After);
    MainWindowFixture f;
    f.w().SetColor(0);
    // The row lies outside the short window; the Scheme click grows the window so the swatch can
    // be reached.
    QTest::mouseClick(f.ui().cmdColorScheme, Qt::LeftButton);
    QLabel* swatch = f.ui().picColorScheme[static_cast<std::size_t>(index)];
    QVERIFY(shownInWindow(swatch));
    QTest::mouseDClick(swatch, Qt::LeftButton);
    QTest::mouseRelease(swatch, Qt::LeftButton);
    // The picked colour must reach the RGB boxes, the selection swatch, the hex box and the row
    // itself.
    QCOMPARE(f.rgbTexts(), MainWindowFixture::textsOf(selected));
    QCOMPARE(f.swatch(), selected);
    QCOMPARE(f.ui().txtColorHexRGB->text(), MainWindowFixture::hexOf(selected));
    QCOMPARE(rowColors(f).first(), selected);
    QCOMPARE(rowColors(f).last(), swatch7After);
}

void tst_MainWindowScheme::schemeButtonTogglesTheRow() {
    MainWindowFixture f;
    auto& ui = f.ui();
    // The starting pixel height is kept so the second click can be checked to return to it
    // exactly.
    const int shortHeight = f.w().height();
    QCOMPARE(f.w().outerHeightTwips(), 4925);
    QVERIFY(shownInWindow(ui.cmdClose));
    // At the short height the scheme frame lies wholly outside the client area, not merely
    // clipped.
    QVERIFY(
        !f.w().rect().intersects(QRect(ui.Frame1->mapTo(&f.w(), QPoint(0, 0)), ui.Frame1->size())));

    QTest::mouseClick(ui.cmdColorScheme, Qt::LeftButton);
    // The first click grows the window from 4925 to 5865 twips and brings every swatch and the
    // launch button into view.
    QCOMPARE(f.w().outerHeightTwips(), 5865);
    QVERIFY(f.w().height() > shortHeight);
    for (QLabel* swatch : ui.picColorScheme)
        QVERIFY2(shownInWindow(swatch), qPrintable(swatch->objectName()));
    QVERIFY(shownInWindow(ui.cmdLaunch));

    // A second click restores both the twips and the exact pixel height, and every swatch is
    // hidden again.
    QTest::mouseClick(ui.cmdColorScheme, Qt::LeftButton);
    QCOMPARE(f.w().outerHeightTwips(), 4925);
    QCOMPARE(f.w().height(), shortHeight);
    for (QLabel* swatch : ui.picColorScheme)
        QVERIFY(!shownInWindow(swatch));
}

void tst_MainWindowScheme::launchOpensIndependentTopmostWindows() {
    MainWindowFixture f;
    const ColorRef color = makeColorRef(0, 128, 255);
    f.w().SetColor(color);
    QTest::mouseClick(f.ui().cmdColorScheme, Qt::LeftButton);
    QTest::mouseClick(f.ui().cmdLaunch, Qt::LeftButton);
    // Each click opens a new window rather than reusing one, so two are counted.
    QTest::mouseClick(f.ui().cmdLaunch, Qt::LeftButton);
    const QList<scheme::frmColorScheme*> windows = openSchemeWindows();
    QCOMPARE(windows.size(), 2);
    for (scheme::frmColorScheme* window : windows) {
        // Each window stays on top and has no Qt parent, and each starts with the colour that was
        // selected at launch.
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window->parentWidget() == nullptr);
        QCOMPARE(window->SchemeColor, color);
        QCOMPARE(widgets::swatchColor(window->picScheme(0)), color);
    }
    // Each keeps its colour when the selection moves on.
    f.w().SetColor(0);
    QCOMPARE(widgets::swatchColor(windows.at(1)->picScheme(0)), color);

    // A QPointer turns null if the kept window is destroyed, so the comparison then fails instead
    // of reading a dangling pointer. Closing one scheme window must leave the other one and the
    // main window open.
    QPointer<scheme::frmColorScheme> kept = windows.at(1);
    windows.at(0)->close();
    QCOMPARE(openSchemeWindows(), QList<scheme::frmColorScheme*>{kept.data()});
    QVERIFY(f.w().isVisible());
}

// Although the scheme windows have no parent, closing the main window must close all of them.
void tst_MainWindowScheme::closingMainWindowClosesSchemeWindows() {
    MainWindowFixture f;
    QTest::mouseClick(f.ui().cmdColorScheme, Qt::LeftButton);
    QTest::mouseClick(f.ui().cmdLaunch, Qt::LeftButton);
    QTest::mouseClick(f.ui().cmdLaunch, Qt::LeftButton);
    QCOMPARE(openSchemeWindows().size(), 2);
    f.w().close();
    QVERIFY(!f.w().isVisible());
    QCOMPARE(openSchemeWindows().size(), 0);
}

QTEST_MAIN(tst_MainWindowScheme)
#include "tst_MainWindowScheme.moc"
