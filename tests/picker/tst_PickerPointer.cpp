// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The left button on the picker's field and strip of a stand-in main window:
// press regions and clamps, what each mode sets while dragging, what waits
// for the release, and the pointer's look during a field drag.
#include "PickerFixture.h"
#include "color/modColorBox.h"

#include <QTest>

using namespace tinqua;
using namespace tinqua::picker;
using tinqua::test::channelsOf;
using tinqua::test::inverted;
using tinqua::test::PickerWindow;
using tinqua::test::selectMode;

class tst_PickerPointer : public QObject {
    Q_OBJECT

private slots:
    void fieldPressInHueMode_data();
    void fieldPressInHueMode();
    void saturationModeBottomLeftIsBlack();
    void brightnessModeClickAtAnotherHue();
    void stripRegion_data();
    void stripRegion();
    void hueStripDragWaitsForRelease();
    void hueStripDragBeyondTheWindow_data();
    void hueStripDragBeyondTheWindow();
    void saturationStripDragTakesTheStripColor();
    void fieldDragIsClampedAndHidesThePointer();
    void anyReleaseEndsTheDrag();
};

void tst_PickerPointer::fieldPressInHueMode_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QList<int>>("saturationBrightness");
    QTest::addColumn<ColorRef>("color");
    // The hue field of red.
    QTest::newRow("top right: the pure hue")
        << QPoint(265, 10) << QList<int>{100, 100} << makeColorRef(255, 0, 0);
    QTest::newRow("top left: white")
        << QPoint(10, 10) << QList<int>{0, 100} << makeColorRef(255, 255, 255);
    // Brightness 0 gives black whatever the saturation.
    QTest::newRow("bottom left: black") << QPoint(10, 265) << QList<int>{0, 0} << 0;
    QTest::newRow("bottom right: black") << QPoint(265, 265) << QList<int>{100, 0} << 0;
    // (137, 137) gives saturation floor(127 * 100 / 255) = 49 and brightness floor(128 * 100 /
    // 255) = 50.
    QTest::newRow("middle") << QPoint(137, 137) << QList<int>{49, 50} << makeColorRef(128, 64, 64);
}

void tst_PickerPointer::fieldPressInHueMode() {
    QFETCH(QPoint, at);
    QFETCH(QList<int>, saturationBrightness);
    QFETCH(ColorRef, color);
    PickerWindow window;
    // The press alone selects the colour; the drag stays open until the release below.
    QTest::mousePress(&window, Qt::LeftButton, {}, at);
    const PickerState& state = window.picker->state();
    QCOMPARE(QPoint(state.FieldMarkerX, state.FieldMarkerY), at);
    QCOMPARE(window.controls.txtS->text().toInt(), saturationBrightness[0]);
    QCOMPARE(window.controls.txtB->text().toInt(), saturationBrightness[1]);
    QCOMPARE(window.rgbBoxes(), channelsOf(color));
    QCOMPARE(window.swatch(), color);
    // The hex box is written as an already applied colour, then the scheme.
    const QString hex =
        QString::asprintf("%02x%02x%02x", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    // There is exactly one hex write, made while the host's hex-setting flag was set, and the flag
    // is clear again afterwards.
    QCOMPARE(window.host.hexTexts, QStringList{hex});
    QCOMPARE(window.host.hexSettingDuringWrites, QList<bool>{true});
    QVERIFY(!window.host.hexSetting);
    QCOMPARE(window.host.schemeColors, QList<ColorRef>{color});
    QVERIFY(window.picker->pointer().FieldDragging());
    QTest::mouseRelease(&window, Qt::LeftButton, {}, at);
    QVERIFY(!window.picker->pointer().FieldDragging());
}

void tst_PickerPointer::saturationModeBottomLeftIsBlack() {
    PickerWindow window;
    window.showColor(makeColorRef(0, 128, 255));
    selectMode(window, PickerController::kSaturationMode);
    // In saturation mode the field's x is hue and its y is brightness, so the bottom left pixel
    // means hue 0 and brightness 0.
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(10, 265));
    QCOMPARE(window.controls.txtH->text(), QString("0"));
    QCOMPARE(window.controls.txtB->text(), QString("0"));
    // The colour is the strip's (now at brightness 0) at the ticks.
    QCOMPARE(window.rgbBoxes(), QList<int>({0, 0, 0}));
    // The strip was repainted for brightness 0, so even its top row is black.
    QCOMPARE(window.pixel(282, 10), 0);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(10, 265));
}

void tst_PickerPointer::brightnessModeClickAtAnotherHue() {
    PickerWindow window;
    window.showColor(makeColorRef(0, 128, 255));
    selectMode(window, PickerController::kBrightnessMode);
    // (0, 128, 255) has brightness 100, so brightness mode starts with the ticks on the top row.
    QCOMPARE(window.picker->state().StripMarkerY, 10.0f);
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(60, 100));
    // Hue floor(50 * 360 / 255) = 70, saturation floor(165 * 100 / 255) = 64.
    QCOMPARE(window.controls.txtH->text(), QString("70"));
    QCOMPARE(window.controls.txtS->text(), QString("64"));
    QCOMPARE(window.controls.txtB->text(), QString("100"));
    // The strip is repainted for that hue and saturation; at brightness 100
    // (ticks on the top row) the colour is the strip's top, the colour itself.
    const Channels16 expected = modColorBox::HSBToRGB({70, 64, 100});
    const ColorRef color = makeColorRef(expected.R, expected.G, expected.B);
    QCOMPARE(window.pixel(282, 10), color);
    // The strip's bottom row is brightness 0, which is black at any hue.
    QCOMPARE(window.pixel(282, 265), 0);
    QCOMPARE(window.rgbBoxes(), channelsOf(color));
    QCOMPARE(window.swatch(), color);
    QCOMPARE(window.host.schemeColors.last(), color);
}

void tst_PickerPointer::stripRegion_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<float>("stripY");
    // The press region reaches x 302 on the right and leaves out the left ticks at 274. It extends
    // two rows past each end of the strip, where the value is clamped.
    QTest::newRow("right of the strip, over the ticks") << QPoint(300, 100) << true << 100.0f;
    QTest::newRow("last column of the region") << QPoint(302, 100) << true << 100.0f;
    QTest::newRow("past the region") << QPoint(303, 100) << false << 0.0f;
    QTest::newRow("between field and strip") << QPoint(270, 100) << false << 0.0f;
    QTest::newRow("left ticks") << QPoint(274, 100) << false << 0.0f;
    QTest::newRow("two rows above: clamped to the top") << QPoint(280, 8) << true << 10.0f;
    QTest::newRow("three rows above") << QPoint(280, 7) << false << 0.0f;
    QTest::newRow("two rows below: clamped to the bottom") << QPoint(280, 267) << true << 265.0f;
    QTest::newRow("three rows below") << QPoint(280, 268) << false << 0.0f;
}

void tst_PickerPointer::stripRegion() {
    QFETCH(QPoint, at);
    QFETCH(bool, starts);
    QFETCH(float, stripY);
    PickerWindow window;
    window.showColor(makeColorRef(0, 128, 255));
    const QImage before = window.backBuffer.copy();
    // The hue text is kept so the test can check that a press outside the region leaves it alone.
    const QString hue = window.controls.txtH->text();
    QTest::mousePress(&window, Qt::LeftButton, {}, at);
    QCOMPARE(window.picker->pointer().StripDragging(), starts);
    QVERIFY(!window.picker->pointer().FieldDragging());
    if (starts) {
        QCOMPARE(window.picker->state().StripMarkerY, stripY);
        // Row 100 gives floor(165 * 360 / 255) = floor(232.94) = 232.
        QCOMPARE(window.controls.txtH->text().toDouble(), std::floor((265 - stripY) * 360.0 / 255));
        // The right tick at x 295 is drawn on the clamped row by inverting what was there.
        QCOMPARE(window.backBuffer.pixel(295, qRound(stripY)),
                 inverted(before.pixel(295, qRound(stripY))));
    } else {
        // A press outside the region changes no pixel and writes no hex text.
        QCOMPARE(window.backBuffer, before);
        QCOMPARE(window.controls.txtH->text(), hue);
        QVERIFY(window.host.hexTexts.isEmpty());
    }
    // The release clears the strip drag in both cases.
    QTest::mouseRelease(&window, Qt::LeftButton, {}, at);
    QVERIFY(!window.picker->pointer().StripDragging());
}

void tst_PickerPointer::hueStripDragWaitsForRelease() {
    PickerWindow window;
    window.showColor(makeColorRef(128, 64, 64)); // saturation 50, brightness 50
    const QImage fieldBefore = window.backBuffer.copy(10, 10, 256, 256);
    const PickerState& state = window.picker->state();
    const QPoint circle(state.FieldMarkerX, state.FieldMarkerY);

    // Row 200 lies inside the strip. The move to row 95 sets hue 240 while the field keeps its old
    // hue.
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(285, 200));
    QTest::mouseMove(&window, QPoint(285, 95));
    QCOMPARE(window.controls.txtH->text(), QString("240")); // 170 * 360 / 255
    // During a hue strip drag the RGB boxes keep the old colour.
    QCOMPARE(window.rgbBoxes(), QList<int>({128, 64, 64}));
    QCOMPARE(window.backBuffer.copy(10, 10, 256, 256), fieldBefore);
    // The swatch previews the hue at the ticks, mixed toward white by 50 %
    // and scaled by 50 %.
    const QList<int> hue = channelsOf(window.pixel(282, 95));
    QCOMPARE(hue, QList<int>({0, 0, 255}));
    QCOMPARE(window.swatch(), makeColorRef(64, 64, 128));
    // The hex box keeps the unchanged colour; the scheme shows the pure hue.
    QCOMPARE(window.host.hexTexts.last(), QString("804040"));
    QCOMPARE(window.host.schemeColors.last(), makeColorRef(0, 0, 255));

    // Only the release repaints the field and takes the colour under the unchanged circle.
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(285, 95));
    // The field now shows the blue hue, and the colour under the circle is taken.
    QCOMPARE(window.pixel(265, 10), makeColorRef(0, 0, 255));
    const ColorRef color = window.pixel(circle.x(), circle.y());
    QCOMPARE(color, makeColorRef(64, 64, 128));
    QCOMPARE(window.rgbBoxes(), channelsOf(color));
    QCOMPARE(window.swatch(), color);
    QCOMPARE(window.host.hexTexts.last(), QString("404080"));
    QCOMPARE(window.host.schemeColors.last(), color);
    QCOMPARE(QPoint(state.FieldMarkerX, state.FieldMarkerY), circle);
    // The new field is the blue hue field with the circle drawn over it.
    QImage reference = window.backBuffer.copy();
    // Painting the blue hue field onto a copy of the image gives the new field without the circle.
    PickerSurface(reference, Qt::gray, Qt::white).DrawHueField(0, 0, 255);
    const QRect field(10, 10, 256, 256);
    // The two images differ only by the circle. DrawPicker inverts it away, after which the field
    // matches the reference.
    QVERIFY(window.backBuffer.copy(field) != reference.copy(field));
    window.picker->DrawPicker();
    QCOMPARE(window.backBuffer.copy(field), reference.copy(field));
}

void tst_PickerPointer::hueStripDragBeyondTheWindow_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("hue");
    QTest::addColumn<int>("row");
    // A move above the window clamps to row 10, which is hue 360. A move below clamps to row 265,
    // which is hue 0.
    QTest::newRow("above the window") << -40 << "360" << 10;
    QTest::newRow("below the window") << 700 << "0" << 265;
}

void tst_PickerPointer::hueStripDragBeyondTheWindow() {
    QFETCH(int, y);
    QFETCH(QString, hue);
    QFETCH(int, row);
    PickerWindow window;
    window.showColor(makeColorRef(0, 128, 255));
    const QRgb background = window.background();
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(285, 140));
    // The pointer's x plays no part in a strip drag.
    QTest::mouseMove(&window, QPoint(-300, y));
    QCOMPARE(window.controls.txtH->text(), hue);
    QCOMPARE(window.picker->state().StripMarkerY, static_cast<float>(row));
    QCOMPARE(window.backBuffer.pixel(296, row), inverted(background));
    // The ticks at the starting row 140 are erased as the new ones are drawn.
    QCOMPARE(window.backBuffer.pixel(296, 140), background);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(-300, y));
    // Both ends of the hue range are red, so the field shows red after the release.
    QCOMPARE(window.pixel(265, 10), makeColorRef(255, 0, 0));
}

void tst_PickerPointer::saturationStripDragTakesTheStripColor() {
    PickerWindow window;
    window.showColor(makeColorRef(0, 128, 255));
    selectMode(window, PickerController::kSaturationMode);
    const QImage fieldBefore = window.backBuffer.copy(10, 10, 256, 256);
    // Row 10 is saturation 100, and dragging to row 265 brings it down to 0.
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(285, 10));
    QTest::mouseMove(&window, QPoint(285, 265));
    QCOMPARE(window.controls.txtS->text(), QString("0"));
    // Saturation 0 at brightness 100: white, at once in the RGB boxes.
    QCOMPARE(window.rgbBoxes(), QList<int>({255, 255, 255}));
    QCOMPARE(window.swatch(), makeColorRef(255, 255, 255));
    QCOMPARE(window.host.hexTexts.last(), QString("ffffff"));
    QCOMPARE(window.backBuffer.copy(10, 10, 256, 256), fieldBefore);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(285, 265));
    // The field is repainted once, for saturation 0: grey rows.
    QCOMPARE(window.pixel(100, 10), makeColorRef(255, 255, 255));
    // Row 100 is (265 - 100) / 255 of full brightness, which is 165 of 255 on each channel.
    QCOMPARE(window.pixel(200, 100), makeColorRef(165, 165, 165));
}

void tst_PickerPointer::fieldDragIsClampedAndHidesThePointer() {
    PickerWindow window;
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    // A press in the field switches the cursor to a bitmap shape for the drag.
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(window.cursor().shape(), Qt::BitmapCursor);
    // A move past the top right clamps to (265, 10), which is pure red in the hue field of red.
    QTest::mouseMove(&window, QPoint(400, -20));
    const PickerState& state = window.picker->state();
    QCOMPARE(QPoint(state.FieldMarkerX, state.FieldMarkerY), QPoint(265, 10));
    QCOMPARE(window.rgbBoxes(), QList<int>({255, 0, 0}));
    // A move past the bottom left clamps to (10, 265), which is saturation 0 and brightness 0.
    QTest::mouseMove(&window, QPoint(-5, 900));
    QCOMPARE(QPoint(state.FieldMarkerX, state.FieldMarkerY), QPoint(10, 265));
    QCOMPARE(window.controls.txtS->text(), QString("0"));
    QCOMPARE(window.controls.txtB->text(), QString("0"));
    const QImage field = window.backBuffer.copy();
    // Unlike the release after a strip drag, this release repaints nothing.
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(-5, 900));
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    // Nothing is repainted after a field drag.
    QCOMPARE(window.backBuffer, field);
}

void tst_PickerPointer::anyReleaseEndsTheDrag() {
    PickerWindow window;
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(100, 100));
    // A second button's press does not end the field drag.
    QTest::mousePress(&window, Qt::RightButton, {}, QPoint(100, 100));
    QVERIFY(window.picker->pointer().FieldDragging());
    // Releasing any button ends the drag, even while the left one is still held.
    QTest::mouseRelease(&window, Qt::RightButton, {}, QPoint(100, 100));
    QVERIFY(!window.picker->pointer().FieldDragging());
    // The left button is still down: later moves do nothing.
    const QImage after = window.backBuffer.copy();
    QTest::mouseMove(&window, QPoint(150, 150));
    QCOMPARE(window.backBuffer, after);
    QCOMPARE(window.picker->state().FieldMarkerX, 100);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(150, 150));
    // Only the left button starts a drag.
    QTest::mousePress(&window, Qt::RightButton, {}, QPoint(150, 150));
    QVERIFY(!window.picker->pointer().FieldDragging());
    QTest::mouseRelease(&window, Qt::RightButton, {}, QPoint(150, 150));
    QCOMPARE(window.backBuffer, after);
}

QTEST_MAIN(tst_PickerPointer)
#include "tst_PickerPointer.moc"
