// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The magnifier is never sampled. The root window shows a picture in which
// every device pixel encodes its own position; drags released and picks
// taken where the magnifier sits (its corner, its border) must give the
// colour of that very pixel, and a read leaves the magnifier showing. Runs
// at scale 1 and 1.5, and under a window manager that keeps the magnifier in
// its corner: then it is hidden for the read and shown again.

#include "DragToolFixture.h"
#include "platform/ScreenCoordinates.h"
#include "platform/ScreenReader.h"
#include "sampling/OneShotPick.h"
#include "sampling/UnmagnifiedRead.h"
#include "sampling/frmZoom.h"
#include "support/X11Input.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using tinqua::ColorRef;
using tinqua::platform::ScreenReader;
using tinqua::platform::toDevicePixels;
using tinqua::sampling::DragTools;
using tinqua::sampling::frmZoom;
using tinqua::sampling::OneShotPick;
using tinqua::sampling::UnmagnifiedRead;
using tinqua::test::DragToolFixture;
using tinqua::test::magnifierOpen;
using tinqua::test::movePointerTo;
using tinqua::test::xdotool;

namespace {

// The colour the root shows at device pixel p: unique for every p below 4096 x 4096.
ColorRef positionColour(QPoint p) {
    const int blue = ((p.x() >> 8) << 4) | (p.y() >> 8);
    return (p.x() & 0xFF) + (p.y() & 0xFF) * 256 + blue * 65536;
}

QRgb positionRgb(QPoint p) {
    const ColorRef c = positionColour(p);
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QString entryText(ColorRef c) {
    return QStringLiteral("AddToHistory(%1, R:%2 G:%3 B:%4)")
        .arg(c)
        .arg(c & 0xFF)
        .arg((c >> 8) & 0xFF)
        .arg((c >> 16) & 0xFF);
}

// The points to read, in device pixels: under the magnifier's client area,
// under its border and on the screen's first pixel.
void addPoints() {
    QTest::addColumn<QPoint>("at");
    QTest::newRow("100,100") << QPoint(100, 100);
    QTest::newRow("5,5") << QPoint(5, 5);
    QTest::newRow("1,1") << QPoint(1, 1);
    QTest::newRow("0,0") << QPoint(0, 0);
}

// The root window's size in device pixels, as the server has it.
QSize rootSize() {
    QProcess info;
    info.start("xwininfo", {"-root"});
    info.waitForFinished(5000);
    const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
    const auto field = [&text](const QString& name) {
        const QRegularExpression pattern(name + QStringLiteral(":\\s*(\\d+)"));
        return pattern.match(text).captured(1).toInt();
    };
    return QSize(field("Width"), field("Height"));
}

} // namespace

class tst_SamplingPastMagnifier : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void dragReleasedUnderTheMagnifierCommitsThatPixel_data() { addPoints(); }
    void dragReleasedUnderTheMagnifierCommitsThatPixel();
    void pickUnderTheMagnifierGivesThatPixel_data() { addPoints(); }
    void pickUnderTheMagnifierGivesThatPixel();
    void readUnderTheMagnifierGivesThatPixelAndShowsItAgain_data() { addPoints(); }
    void readUnderTheMagnifierGivesThatPixelAndShowsItAgain();

private:
    QTemporaryDir folder_;
};

void tst_SamplingPastMagnifier::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY(folder_.isValid());
    QImage picture(rootSize(), QImage::Format_RGB32);
    QVERIFY(!picture.isNull());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, positionRgb({x, y}));
    }
    const QString file = folder_.filePath("positions.png");
    QVERIFY(picture.save(file));
    // ImageMagick's display sets the root's background and leaves.
    QProcess::execute("display", {"-window", "root", file});
    for (QPoint p : {QPoint(0, 0), QPoint(100, 100), QPoint(300, 40), QPoint(1000, 900)})
        QTRY_COMPARE(ScreenReader::instance().pixelAt(p), positionColour(p));
}

void tst_SamplingPastMagnifier::cleanup() {
    xdotool({"mouseup", "1"});
    frmZoom::UnloadZoom();
    QTRY_VERIFY(frmZoom::current() == nullptr);
}

void tst_SamplingPastMagnifier::dragReleasedUnderTheMagnifierCommitsThatPixel() {
    QFETCH(QPoint, at);
    DragToolFixture fixture;
    fixture.move(250, 250);
    fixture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture));
    const QLabel* tool = fixture.controls.imgTarget;
    const QPoint toolCentre = toDevicePixels(tool->mapToGlobal(tool->rect().center()));
    QVERIFY(movePointerTo(toolCentre));
    QTRY_COMPARE(tinqua::test::pointer(), toolCentre);
    QVERIFY(xdotool({"mousedown", "1"}));
    QTRY_VERIFY(magnifierOpen());
    // The magnifier starts in the top-left corner, over the points read.
    QTRY_VERIFY(frmZoom::current()->covers(at));
    QVERIFY(xdotool({"mousemove_relative", "--", "6", "6"}));
    QTRY_VERIFY(fixture.tools->isDragging(DragTools::Target));

    QVERIFY(movePointerTo(at));
    QVERIFY(xdotool({"mouseup", "1"}));
    QTRY_COMPARE(fixture.log.filter("AddToHistory"), QStringList{entryText(positionColour(at))});
    QCOMPARE(fixture.controls.txtColor->text(), QString::number(positionColour(at)));
    QTRY_VERIFY(!magnifierOpen());
}

void tst_SamplingPastMagnifier::pickUnderTheMagnifierGivesThatPixel() {
    QFETCH(QPoint, at);
    QVERIFY(movePointerTo(at));
    OneShotPick pick;
    QSignalSpy picked(&pick, &OneShotPick::picked);
    QSignalSpy failed(&pick, &OneShotPick::failed);
    pick.start();
    QTRY_VERIFY(magnifierOpen());
    QTRY_VERIFY(frmZoom::current()->covers(at));
    QVERIFY(xdotool({"click", "1"}));
    QTRY_COMPARE(picked.size(), 1);
    QCOMPARE(picked.constFirst().constFirst().value<ColorRef>(), positionColour(at));
    QCOMPARE(failed.size(), 0);
}

void tst_SamplingPastMagnifier::readUnderTheMagnifierGivesThatPixelAndShowsItAgain() {
    QFETCH(QPoint, at);
    QVERIFY(movePointerTo(at));
    frmZoom* zoom = frmZoom::ShowZoom();
    QTRY_VERIFY(frmZoom::current()->covers(at));
    QTRY_VERIFY(!ScreenReader::instance().shownRect(zoom).isEmpty());
    UnmagnifiedRead read;
    std::optional<ColorRef> seen;
    read.read(at, [&seen](ColorRef c) { seen = c; });
    QTRY_VERIFY(seen.has_value());
    QCOMPARE(*seen, positionColour(at));
    // Still the magnifier, and it shows.
    QVERIFY(frmZoom::current() == zoom);
    QVERIFY(zoom->isVisible());
    QTRY_VERIFY(!ScreenReader::instance().shownRect(zoom).isEmpty());
}

QTEST_MAIN(tst_SamplingPastMagnifier)
#include "tst_SamplingPastMagnifier.moc"
