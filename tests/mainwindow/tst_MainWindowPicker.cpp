// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The picker as the main window composes it: its marks after start-up and
// after SetColor, the mode buttons, the mouse on the window's own surface,
// the HSB boxes typed into, and the web-colours check box.
#include "MainWindowFixture.h"
#include "picker/PickerController.h"
#include "picker/PickerPointerHandler.h"
#include "picker/PickerSurface.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

using namespace tinqua;
using namespace tinqua::picker;
using test::MainWindowFixture;

namespace {

// Checks the colour picker inside the main window: the marker positions in PickerState after
// start-up and after SetColor, the H, S and B mode buttons, presses on the window's surface and on
// the swatch, typed HSB values, and the web-colours check box. Pixel checks read the window's back
// buffer. verifyTicksOnlyAt and verifyCircleAtState erase a mark by drawing it a second time,
// compare the result, then draw it once more so the buffer ends as it began. kField is the 256 by
// 256 field at client 10,10, so the field covers 10 to 265 inclusive on both axes.
const QRect kField(10, 10, 256, 256);

// mode indexes the buttons in H, S, B order, so it must be 0, 1 or 2.
QRadioButton* modeButton(MainWindowFixture& f, int mode) {
    QRadioButton* buttons[] = {f.ui().optH, f.ui().optS, f.ui().optB};
    return buttons[mode];
}

// With both marks erased, the columns of the ticks show only the window's
// background: the ticks were exactly at `row` and nowhere else.
void verifyTicksOnlyAt(MainWindowFixture& f, int row) {
    PickerController& picker = f.w().picker();
    // The window's background colour is what every erased pixel must match.
    const QRgb background = f.w().palette().color(f.w().backgroundRole()).rgb();
    picker.DrawStripMarkers(row);
    const QImage& buffer = f.w().backBuffer();
    // Eight columns, four on each side of the strip, are scanned over the first 300 rows, which
    // covers the whole strip height.
    for (int y = 0; y < 300; ++y)
        for (int x : {272, 273, 274, 275, 294, 295, 296, 297})
            QVERIFY2(buffer.pixel(x, y) == background,
                     qPrintable(QString("tick pixel left at %1,%2").arg(x).arg(y)));
    // The second draw puts the ticks back so the buffer is unchanged for what follows.
    picker.DrawStripMarkers(row);
}

// Hue mode: with the circle erased the field is exactly the hue field of the
// strip's colour at the ticks, so the circle sat at FieldMarkerX, FieldMarkerY.
void verifyCircleAtState(MainWindowFixture& f) {
    PickerController& picker = f.w().picker();
    // This draw takes the circle off; the copy then holds the field with no circle on it.
    picker.DrawPicker();
    QImage reference = f.w().backBuffer().copy();
    // The strip pixel at the ticks is the pure hue; its low byte is red, the next byte green, the
    // third byte blue.
    const ColorRef hue = picker.stripPixel();
    PickerSurface(reference, Qt::gray, Qt::white)
        .DrawHueField(static_cast<std::int16_t>(hue & 0xFF),
                      static_cast<std::int16_t>((hue >> 8) & 0xFF),
                      static_cast<std::int16_t>((hue >> 16) & 0xFF));
    // Only the field rectangle is compared, because the reference differs from the buffer nowhere
    // else.
    const bool same = f.w().backBuffer().copy(kField) == reference.copy(kField);
    // The circle is redrawn before the verify, so the buffer is restored even when the check
    // fails.
    picker.DrawPicker();
    QVERIFY2(same, "the circle is not where the state says");
}

// Each channel must be a multiple of 51, that is one of 0, 51, 102, 153, 204 or 255.
bool webSafe(QRgb rgb) {
    return qRed(rgb) % 51 == 0 && qGreen(rgb) % 51 == 0 && qBlue(rgb) % 51 == 0;
}

// kField's bottom() and right() are inclusive, so the loops visit all 256 by 256 field pixels.
int nonWebSafeFieldPixels(const QImage& buffer) {
    int count = 0;
    for (int y = kField.top(); y <= kField.bottom(); ++y)
        for (int x = kField.left(); x <= kField.right(); ++x)
            count += webSafe(buffer.pixel(x, y)) ? 0 : 1;
    return count;
}

} // namespace

class tst_MainWindowPicker : public QObject {
    Q_OBJECT
private slots:
    void marksAfterStartAndSetColor_data();
    void marksAfterStartAndSetColor();
    void saturationModeRoundsTheHue();
    void pressesOnTheWindow_data();
    void pressesOnTheWindow();
    void pressOnSwatchStaysWithTheSwatch_data();
    void pressOnSwatchStaysWithTheSwatch();
    void hueStripDragWaitsForRelease();
    void typedHsbValue_data();
    void typedHsbValue();
    void saturationOutOfRangeResetsToZero();
    void webColorsSnapTheField();
};

void tst_MainWindowPicker::marksAfterStartAndSetColor_data() {
    QTest::addColumn<int>("color"); // -1: the stored start colour, blue
    QTest::addColumn<float>("stripY");
    QTest::addColumn<QPoint>("circle");
    // The start colour's hue of 240 puts the ticks at 265 - 240/360 × 255 = 95; hue 0 of red,
    // black and white puts them at the bottom, 265.
    QTest::newRow("start") << -1 << 95.0f << QPoint(265, 10);
    // In hue mode x grows with saturation and y falls with brightness: red at full both sits at
    // 265,10, black at 10,265 and white at 10,10.
    QTest::newRow("red") << makeColorRef(255, 0, 0) << 265.0f << QPoint(265, 10);
    QTest::newRow("black") << 0 << 265.0f << QPoint(10, 265);
    QTest::newRow("white") << makeColorRef(255, 255, 255) << 265.0f << QPoint(10, 10);
    // Saturation and brightness 50 floored: both places round 137.5 to even.
    QTest::newRow("half") << makeColorRef(128, 64, 64) << 265.0f << QPoint(138, 138);
}

void tst_MainWindowPicker::marksAfterStartAndSetColor() {
    QFETCH(int, color);
    QFETCH(float, stripY);
    QFETCH(QPoint, circle);
    MainWindowFixture f;
    // Without SetColor the picker keeps the start colour restored at start-up.
    if (color >= 0)
        f.w().SetColor(color);
    // Hue mode is the default, so the expected marks are hue-mode positions.
    QVERIFY(f.ui().optH->isChecked());
    const PickerState& state = f.w().picker().state();
    QCOMPARE(state.StripMarkerY, stripY);
    QCOMPARE(QPoint(state.FieldMarkerX, state.FieldMarkerY), circle);
    verifyTicksOnlyAt(f, qRound(stripY));
    verifyCircleAtState(f);
}

void tst_MainWindowPicker::saturationModeRoundsTheHue() {
    MainWindowFixture f;
    f.w().SetColor(makeColorRef(0, 128, 255));
    // 0,128,255 has hue 209.88; the colour boxes floor it to 209, while saturation mode rounds it
    // to 210.
    QCOMPARE(f.ui().txtH->text(), QString("209")); // floored by the colour boxes
    QTest::mouseClick(f.ui().optS, Qt::LeftButton);
    QVERIFY(f.ui().optS->isChecked());
    const PickerState& state = f.w().picker().state();
    // In saturation mode x follows the hue: 10 + 209.88/360 × 255 ≈ 158.7, which rounds to 159.
    QCOMPARE(state.FieldMarkerX, 159);
    QCOMPARE(state.FieldMarkerY, 10);
    // Full saturation and full brightness put both the ticks and the circle's row at the top, 10.
    QCOMPARE(state.StripMarkerY, 10.0f);
    QCOMPARE(f.ui().txtH->text(), QString("210"));
    // Switching mode moves the marks only; the selected RGB stays exactly as it was.
    QCOMPARE(f.rgbTexts(), (QStringList{"0", "128", "255"}));
    verifyTicksOnlyAt(f, 10);
}

void tst_MainWindowPicker::pressesOnTheWindow_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("drag"); // "field", "strip" or "" for none
    QTest::addColumn<float>("stripY");
    QTest::addColumn<QStringList>("hsb");
    QTest::addColumn<QStringList>("rgb");
    // From red in hue mode; a strip press leaves the RGB boxes for the release.
    const QStringList red{"255", "0", "0"};
    // A field press takes its colour at once: the top left is white and the bottom right black,
    // whatever the hue.
    QTest::newRow("field top left")
        << QPoint(10, 10) << "field" << 265.0f << QStringList{"0", "0", "100"}
        << QStringList{"255", "255", "255"};
    QTest::newRow("field bottom right")
        << QPoint(265, 265) << "field" << 265.0f << QStringList{"0", "100", "0"}
        << QStringList{"0", "0", "0"};
    // x 300 is still inside the strip's press band; y 100 gives hue (265 - 100)/255 × 360 ≈ 232.9,
    // shown floored as 232.
    QTest::newRow("right of the strip")
        << QPoint(300, 100) << "strip" << 100.0f << QStringList{"232", "100", "100"} << red;
    // x 270 lies in the gap between field and strip and y 268 lies below the strip: neither press
    // starts a drag or changes anything.
    QTest::newRow("between field and strip")
        << QPoint(270, 100) << "" << 265.0f << QStringList{"0", "100", "100"} << red;
    // A press just above the strip clamps to its top row, 10, which is hue 360.
    QTest::newRow("above the strip")
        << QPoint(280, 8) << "strip" << 10.0f << QStringList{"360", "100", "100"} << red;
    QTest::newRow("below the strip")
        << QPoint(280, 268) << "" << 265.0f << QStringList{"0", "100", "100"} << red;
}

void tst_MainWindowPicker::pressesOnTheWindow() {
    QFETCH(QPoint, at);
    QFETCH(QString, drag);
    QFETCH(float, stripY);
    QFETCH(QStringList, hsb);
    QFETCH(QStringList, rgb);
    MainWindowFixture f;
    f.w().SetColor(makeColorRef(255, 0, 0));
    const QImage before = f.w().backBuffer().copy();
    const PickerState& state = f.w().picker().state();
    auto& ui = f.ui();

    // Client coordinates on the window itself, where the picker's pointer handler sorts field from
    // strip presses.
    QTest::mousePress(&f.w(), Qt::LeftButton, {}, at);
    PickerPointerHandler& pointer = f.w().picker().pointer();
    QCOMPARE(pointer.FieldDragging(), drag == "field");
    QCOMPARE(pointer.StripDragging(), drag == "strip");
    QCOMPARE(state.StripMarkerY, stripY);
    if (drag == "field")
        QCOMPARE(QPoint(state.FieldMarkerX, state.FieldMarkerY), at);
    // A press that starts no drag must leave the back buffer identical to the copy taken before
    // it.
    if (drag.isEmpty())
        QCOMPARE(f.w().backBuffer(), before);
    QCOMPARE((QStringList{ui.txtH->text(), ui.txtS->text(), ui.txtB->text()}), hsb);
    QCOMPARE(f.rgbTexts(), rgb);

    QTest::mouseRelease(&f.w(), Qt::LeftButton, {}, at);
    QVERIFY(!pointer.FieldDragging() && !pointer.StripDragging());
    // Whatever happened, the selected colour is what the picker shows under
    // the circle, and every display shows it.
    const ColorRef color = f.pixel(state.FieldMarkerX, state.FieldMarkerY);
    QCOMPARE(f.rgbTexts(), MainWindowFixture::textsOf(color));
    QCOMPARE(f.swatch(), color);
    QCOMPARE(ui.txtColorHexRGB->text(), MainWindowFixture::hexOf(color));
    QCOMPARE(f.w().windowTitle(), MainWindowFixture::captionFor(MainWindowFixture::hexOf(color)));
    // picColorScheme[0] is the first scheme swatch, which follows the selected colour.
    QCOMPARE(widgets::swatchColor(ui.picColorScheme[0]), color);
}

void tst_MainWindowPicker::pressOnSwatchStaysWithTheSwatch_data() {
    QTest::addColumn<QPoint>("at"); // in the swatch
    QTest::newRow("left edge, top") << QPoint(0, 0);
    QTest::newRow("middle") << QPoint(3, 14);
    QTest::newRow("last column of the strip band") << QPoint(6, 28);
}

// The swatch lies inside the strip's press band (client x 296-302); a press
// on it is the swatch's, and the picker's colour stays as it was.
void tst_MainWindowPicker::pressOnSwatchStaysWithTheSwatch() {
    QFETCH(QPoint, at);
    MainWindowFixture f;
    f.w().SetColor(makeColorRef(255, 0, 0));
    QLabel* swatch = f.ui().lblSelColor;
    const QPoint client = swatch->mapTo(&f.w(), at);
    // This confirms that the point lies inside the strip band, without which the test would not
    // prove the swatch wins the press.
    QVERIFY2(client.x() >= 296 && client.x() < 303 && client.y() >= 8 && client.y() < 268,
             qPrintable(QString("client %1,%2").arg(client.x()).arg(client.y())));
    const QImage before = f.w().backBuffer().copy();
    const float stripY = f.w().picker().state().StripMarkerY;

    // The press goes to the swatch label, not the window, so the strip handler must not start a
    // drag from it.
    QTest::mousePress(swatch, Qt::LeftButton, {}, at);
    QVERIFY(!f.w().picker().pointer().StripDragging());
    QTest::mouseMove(swatch, at + QPoint(0, 5));
    QTest::mouseRelease(swatch, Qt::LeftButton, {}, at + QPoint(0, 5));

    // After a press, a 5-pixel move and a release on the swatch, the ticks, buffer, boxes and
    // swatch all stay as they were before.
    QCOMPARE(f.w().picker().state().StripMarkerY, stripY);
    QCOMPARE(f.w().backBuffer(), before);
    QCOMPARE(f.rgbTexts(), (QStringList{"255", "0", "0"}));
    QCOMPARE(f.ui().txtH->text(), QString("0"));
    QCOMPARE(f.swatch(), makeColorRef(255, 0, 0));
}

void tst_MainWindowPicker::hueStripDragWaitsForRelease() {
    MainWindowFixture f;
    auto& ui = f.ui();
    f.w().SetColor(makeColorRef(128, 64, 64));
    const QString caption = f.w().windowTitle();
    const QImage fieldBefore = f.w().backBuffer().copy(kField);

    // x 285 is in the strip; the move to y 95 is hue 240, blue.
    QTest::mousePress(&f.w(), Qt::LeftButton, {}, QPoint(285, 200));
    QTest::mouseMove(&f.w(), QPoint(285, 95));
    // During the drag only the hue box follows; the RGB boxes, the hex, the caption and the field
    // wait for the release.
    QCOMPARE(ui.txtH->text(), QString("240"));
    QCOMPARE(f.rgbTexts(), (QStringList{"128", "64", "64"}));
    QCOMPARE(ui.txtColorHexRGB->text(), QString("804040"));
    QCOMPARE(f.w().windowTitle(), caption);
    QCOMPARE(f.w().backBuffer().copy(kField), fieldBefore);
    // The swatch previews the new hue; the scheme shows the strip's pure hue.
    QCOMPARE(f.swatch(), makeColorRef(64, 64, 128));
    QCOMPARE(widgets::swatchColor(ui.picColorScheme[0]), makeColorRef(0, 0, 255));

    QTest::mouseRelease(&f.w(), Qt::LeftButton, {}, QPoint(285, 95));
    // The field is repainted for the blue hue; the colour under the circle
    // (half saturation, half brightness) is taken everywhere.
    const PickerState& state = f.w().picker().state();
    // Saturation and brightness are unchanged by a hue drag, so the circle stays at 138,138.
    QCOMPARE(QPoint(state.FieldMarkerX, state.FieldMarkerY), QPoint(138, 138));
    // The repainted field's top right is full saturation and brightness of the new hue, pure blue.
    QCOMPARE(f.pixel(265, 10), makeColorRef(0, 0, 255));
    const ColorRef color = f.pixel(138, 138);
    const QStringList channels = MainWindowFixture::textsOf(color);
    // The exact pixel depends on the repainted field, so only its blue-dominant shape is checked
    // before the displays are compared with it.
    QVERIFY2(channels[2].toInt() > 120 && channels[0].toInt() < 70, qPrintable(channels.join(',')));
    QCOMPARE(f.rgbTexts(), channels);
    QCOMPARE(f.swatch(), color);
    QCOMPARE(ui.txtColorHexRGB->text(), MainWindowFixture::hexOf(color));
    QCOMPARE(f.w().windowTitle(), MainWindowFixture::captionFor(MainWindowFixture::hexOf(color)));
    QCOMPARE(widgets::swatchColor(ui.picColorScheme[0]), color);
    verifyCircleAtState(f);
}

void tst_MainWindowPicker::typedHsbValue_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("circleX"); // -1: not checked
    QTest::addColumn<int>("tickRow");
    QTest::addColumn<bool>("fromStrip"); // the colour is read at the ticks, else under the circle
    // In saturation mode the typed hue 180 puts the circle at 10 + 180/360 × 255 = 137.5, rounded
    // to 138; the ticks stay at full saturation, row 10.
    QTest::newRow("saturation mode, hue 180") << int(PickerController::kSaturationMode) << "txtH"
                                              << "180" << 138 << 10 << true;
    // Brightness 50 puts the ticks at 265 - 127.5 = 137.5, rounded to 138; the circle is not
    // checked here.
    QTest::newRow("brightness mode, brightness 50")
        << int(PickerController::kBrightnessMode) << "txtB"
        << "50" << -1 << 138 << true;
    QTest::newRow("hue mode, saturation 50") << int(PickerController::kHueMode) << "txtS"
                                             << "50" << 138 << 117 << false;
    // Hue 120 gives the tick row 265 - 85 = 180, while full saturation keeps the circle at x 265.
    QTest::newRow("hue mode, hue 120") << int(PickerController::kHueMode) << "txtH"
                                       << "120" << 265 << 180 << false;
}

void tst_MainWindowPicker::typedHsbValue() {
    QFETCH(int, mode);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, circleX);
    QFETCH(int, tickRow);
    QFETCH(bool, fromStrip);
    MainWindowFixture f;
    auto& ui = f.ui();
    f.w().SetColor(makeColorRef(0, 128, 255));
    // The click is skipped when the button is already checked, since hue mode is on from start-up.
    if (!modeButton(f, mode)->isChecked())
        QTest::mouseClick(modeButton(f, mode), Qt::LeftButton);
    QCOMPARE(f.w().picker().mode(), mode);

    auto* edit = f.w().findChild<QLineEdit*>(box);
    f.typeOver(edit, typed);
    QCOMPARE(edit->text(), typed);
    // No message means the typed value was accepted as in range.
    QVERIFY(f.messages.texts.isEmpty());
    const PickerController& picker = f.w().picker();
    if (circleX >= 0)
        QCOMPARE(picker.state().FieldMarkerX, circleX);
    // stripRow must agree with the ticks actually drawn, which verifyTicksOnlyAt checks on the
    // buffer.
    QCOMPARE(picker.stripRow(), tickRow);
    verifyTicksOnlyAt(f, tickRow);

    // In saturation and brightness modes the typed value moves the strip, so the colour is read at
    // the ticks; in hue mode it is read under the circle.
    const ColorRef color = fromStrip ? picker.stripPixel() : picker.fieldPixel();
    QCOMPARE(f.swatch(), color);
    QCOMPARE(f.rgbTexts(), MainWindowFixture::textsOf(color));
    QCOMPARE(ui.txtColorHexRGB->text(), MainWindowFixture::hexOf(color));
    QCOMPARE(f.w().windowTitle(), MainWindowFixture::captionFor(MainWindowFixture::hexOf(color)));
    QCOMPARE(widgets::swatchColor(ui.picColorScheme[0]), color);
}

void tst_MainWindowPicker::saturationOutOfRangeResetsToZero() {
    MainWindowFixture f;
    auto& ui = f.ui();
    f.w().SetColor(makeColorRef(255, 0, 0));
    // 700 is out of the 0 to 100 range, so a message is shown and the box is reset to 0 instead.
    f.typeOver(ui.txtS, "700");
    QCOMPARE(f.messages.texts, QStringList{"Enter a value between 0 and 100"});
    QCOMPARE(f.messages.titles, QStringList{"Tinqua"});
    QCOMPARE(ui.txtS->text(), QString("0"));
    // Saturation 0 of red at full brightness: the field's top left, white.
    const PickerState& state = f.w().picker().state();
    QCOMPARE(QPoint(state.FieldMarkerX, state.FieldMarkerY), QPoint(10, 10));
    QCOMPARE(f.rgbTexts(), (QStringList{"255", "255", "255"}));
    QCOMPARE(ui.txtColorHexRGB->text(), QString("ffffff"));
    // Focus returns to the saturation box after the message; QTRY_COMPARE polls until it does.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui.txtS));
}

void tst_MainWindowPicker::webColorsSnapTheField() {
    MainWindowFixture f;
    auto& ui = f.ui();
    f.w().SetColor(makeColorRef(0, 128, 255));
    QVERIFY(nonWebSafeFieldPixels(f.w().backBuffer()) > 0);
    // x 6 at half the height lands on the check box's indicator.
    const QPoint box(6, ui.chkWeb->height() / 2);

    QTest::mouseClick(ui.chkWeb, Qt::LeftButton, {}, box);
    QVERIFY(ui.chkWeb->isChecked());
    // Once checked, every pixel of the field is web-safe, and the setting is written to the
    // sandbox as "True".
    QCOMPARE(nonWebSafeFieldPixels(f.w().backBuffer()), 0);
    QVERIFY2(f.sandbox.contents().contains(R"("websafe_colors"="True")"),
             qPrintable(f.sandbox.contents()));
    // The selected colour stays until the user picks again.
    QCOMPARE(f.rgbTexts(), (QStringList{"0", "128", "255"}));

    // Unchecking brings back the non-web-safe field and writes "False" to the sandbox.
    QTest::mouseClick(ui.chkWeb, Qt::LeftButton, {}, box);
    QVERIFY(!ui.chkWeb->isChecked());
    QVERIFY(nonWebSafeFieldPixels(f.w().backBuffer()) > 0);
    QVERIFY(f.sandbox.contents().contains(R"("websafe_colors"="False")"));
}

QTEST_MAIN(tst_MainWindowPicker)
#include "tst_MainWindowPicker.moc"
