// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Typing into the hue, saturation and brightness boxes of a stand-in main
// window: the key filter, each box in each mode (which mark moves, what is
// repainted, which pixel becomes the colour), out-of-range and empty texts,
// and the check when the focus leaves a box.
#include "PickerFixture.h"
#include "color/modColorBox.h"
#include "picker/PickerGeometry.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QTest>

using namespace tinqua;
using namespace tinqua::picker;
using tinqua::test::channelsOf;
using tinqua::test::inverted;
using tinqua::test::PickerWindow;
using tinqua::test::selectMode;

namespace {

// Only a data row's colorFrom column uses these values, to choose whether the expected colour is
// read from the field under the circle or from the strip at the ticks.
enum Where { Field, Strip };

// Looks the box up by object name, so data rows can name a box as a string. findChild returns null
// when no child has that name.
QLineEdit* boxNamed(PickerWindow& window, const QString& name) {
    return window.findChild<QLineEdit*>(name);
}

// Types the text into an emptied box, one key at a time.
void type(QLineEdit* box, const QString& text) {
    // keyClicks sends one key event per character, so typing "180" makes the box read 1, then 18,
    // then 180. Clearing first makes the typed text the box's whole content.
    box->clear();
    QTest::keyClicks(box, text);
}

// Builds the expected colour for rows whose pixel comes from the HSB-to-RGB conversion rather than
// from a round value. The converted channels go straight into makeColorRef.
ColorRef fromHsb(float h, float s, float b) {
    const Channels16 c = modColorBox::HSBToRGB({h, s, b});
    return makeColorRef(c.R, c.G, c.B);
}

} // namespace

class tst_HsbBoxHandler : public QObject {
    Q_OBJECT

private slots:
    void init();
    void keyFilterKeepsDigits();
    void eachBoxInEachMode_data();
    void eachBoxInEachMode();
    void hueEndsInHueMode_data();
    void hueEndsInHueMode();
    void brightnessFiftyTicksAtRow138();
    void outOfRangeResetsToZero();
    void emptyBoxShowsTheMessage();
    void emptyOtherBoxEndsTheEditCleanly();
    void hexBoxLeftAloneWhileItDrivesTheChange();
    void focusLeavingAnInvalidBoxComesBack();
    void focusLeavingAValidBoxRewritesIt();

private:
    // Collects the texts and titles of the messages shown during a test. Tests read texts to check
    // which warning appeared, or that none did.
    test::MessageRecorder messages_;
};

// QtTest calls init before every test function, so each test starts with an empty message record.
void tst_HsbBoxHandler::init() {
    messages_.texts.clear();
    messages_.titles.clear();
}

void tst_HsbBoxHandler::keyFilterKeepsDigits() {
    PickerWindow window;
    QLineEdit* txtH = window.controls.txtH;
    // The letters, the space, the minus sign and the dot are all dropped, leaving only the digits
    // 1 and 2.
    type(txtH, "1a -2.");
    QCOMPARE(txtH->text(), QString("12"));
    // Editing keys still pass the filter: Backspace removes the 2.
    QTest::keyClick(txtH, Qt::Key_Backspace);
    QCOMPARE(txtH->text(), QString("1"));
    // The box now reads 105, which is still within 0 to 360, so no message is expected.
    QTest::keyClicks(txtH, "05");
    QTest::keyClick(txtH, Qt::Key_Home);
    QCOMPARE(txtH->cursorPosition(), 0);
    QTest::keyClick(txtH, Qt::Key_Right);
    QCOMPARE(txtH->cursorPosition(), 1);
    // With the cursor after the 1, Delete removes the 0 and leaves 15.
    QTest::keyClick(txtH, Qt::Key_Delete);
    QCOMPARE(txtH->text(), QString("15"));
    QVERIFY(messages_.texts.isEmpty());
}

void tst_HsbBoxHandler::eachBoxInEachMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("fieldX");
    QTest::addColumn<int>("fieldY");
    QTest::addColumn<float>("stripY");
    QTest::addColumn<int>("colorFrom");
    QTest::addColumn<QPoint>("paintedAt");
    QTest::addColumn<ColorRef>("painted");
    // From (200, 100, 50): hue 20, saturation 75, brightness 78.43 (boxes 20, 75, 78).
    // Hue mode: circle (201, 65), ticks 250.83.
    const int hue = PickerController::kHueMode;
    const int sat = PickerController::kSaturationMode;
    const int bri = PickerController::kBrightnessMode;
    // Hue 20 puts the ticks at (360 - 20) * 255 / 360 + 10 = 240.83 + 10 = 250.83. The hue-mode
    // rows that edit saturation or brightness leave the hue, and so the ticks, where they were.
    const float hueTicks = static_cast<float>((360 - 20.0) * 255 / 360 + 10);
    // Hue 180 moves the ticks to (360 - 180) * 255 / 360 + 10 = 137.5. The circle keeps (201, 65),
    // and the field's top right pixel (265, 10) shows the new pure hue.
    QTest::newRow("hue mode, txtH 180: ticks move, field repainted")
        << hue << "txtH"
        << "180" << 201 << 65 << 137.5f << int(Field) << QPoint(265, 10)
        << makeColorRef(0, 255, 252);
    // Saturation 50 moves the circle to x 138, which fits 10 + 50 * 255 / 100 = 137.5 shown
    // rounded up. QPoint(-1, -1) marks a row with no painted pixel to check.
    QTest::newRow("hue mode, txtS 50")
        << hue << "txtS"
        << "50" << 138 << 65 << hueTicks << int(Field) << QPoint(-1, -1) << 0;
    // Brightness 50 moves the circle's y to 138 in the same way, counted down from the top row 10.
    QTest::newRow("hue mode, txtB 50")
        << hue << "txtB"
        << "50" << 201 << 138 << hueTicks << int(Field) << QPoint(-1, -1) << 0;
    // Saturation mode: circle (24, 65), ticks 73.75.
    QTest::newRow("saturation mode, txtH 180: strip repainted")
        << sat << "txtH"
        << "180" << 138 << 65 << 73.75f << int(Strip) << QPoint(282, 10)
        << makeColorRef(0, 199, 199);
    // In saturation mode the strip holds saturation, so 50 puts the ticks at (100 - 50) * 2.55 +
    // 10 = 137.5. For the start colour, saturation 75 gives 73.75.
    QTest::newRow("saturation mode, txtS 50: field repainted")
        << sat << "txtS"
        << "50" << 24 << 65 << 137.5f << int(Strip) << QPoint(265, 10)
        << makeColorRef(255, 128, 128);
    // Brightness 50 moves the circle to y 138 and repaints the strip. The strip's top row then
    // holds hue 20 at full saturation and half brightness.
    QTest::newRow("saturation mode, txtB 50: strip repainted")
        << sat << "txtB"
        << "50" << 24 << 138 << 73.75f << int(Strip) << QPoint(282, 10) << makeColorRef(128, 42, 0);
    // Brightness mode: circle (24, 74), ticks 65.
    QTest::newRow("brightness mode, txtH 180: strip repainted")
        << bri << "txtH"
        << "180" << 138 << 74 << 65.0f << int(Field) << QPoint(282, 10) << fromHsb(180, 75, 100);
    // In brightness mode the circle's y follows saturation: 75 gives 10 + 25 * 2.55 = 73.75, shown
    // as 74, and 50 gives 138. The expected strip top comes from HSBToRGB.
    QTest::newRow("brightness mode, txtS 50: strip repainted")
        << bri << "txtS"
        << "50" << 24 << 138 << 65.0f << int(Field) << QPoint(282, 10) << fromHsb(20, 50, 100);
    // Brightness 50 puts the ticks at 50 * 2.55 + 10 = 137.5 and repaints the field. The field's
    // top right pixel becomes hue 0 at half brightness.
    QTest::newRow("brightness mode, txtB 50: field repainted")
        << bri << "txtB"
        << "50" << 24 << 74 << 137.5f << int(Strip) << QPoint(265, 10) << makeColorRef(128, 0, 0);
}

void tst_HsbBoxHandler::eachBoxInEachMode() {
    QFETCH(int, mode);
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(int, fieldX);
    QFETCH(int, fieldY);
    QFETCH(float, stripY);
    QFETCH(int, colorFrom);
    QFETCH(QPoint, paintedAt);
    QFETCH(ColorRef, painted);
    PickerWindow window;
    // (200, 100, 50) gives boxes 20, 75 and 78, which are checked below so that every row begins
    // from the same values.
    window.showColor(makeColorRef(200, 100, 50));
    selectMode(window, mode);
    const QStringList boxesBefore = {window.controls.txtH->text(), window.controls.txtS->text(),
                                     window.controls.txtB->text()};
    QCOMPARE(boxesBefore, QStringList({"20", "75", "78"}));

    type(boxNamed(window, box), value);

    const PickerState& state = window.picker->state();
    QCOMPARE(state.FieldMarkerX, fieldX);
    QCOMPARE(state.FieldMarkerY, fieldY);
    // The strip marker is a float such as 137.5 or 250.83, so it is compared within 0.001 and
    // printed on failure.
    QVERIFY2(qAbs(state.StripMarkerY - stripY) < 1e-3f,
             qPrintable(QString::number(state.StripMarkerY)));
    if (paintedAt.x() >= 0)
        QCOMPARE(window.pixel(paintedAt.x(), paintedAt.y()), painted);

    // The colour is what the picker shows under the circle or at the ticks.
    const int row = window.picker->stripRow();
    // Reads the colour either from the field pixel under the expected circle, or from x 282 in the
    // strip on the row that stripRow reports for the ticks.
    const ColorRef color =
        colorFrom == Field ? window.pixel(fieldX, fieldY) : window.pixel(282, row);
    QCOMPARE(window.rgbBoxes(), channelsOf(color));
    QCOMPARE(window.swatch(), color);
    // The hex text writes the low byte first, so a ColorRef keeps red in its lowest byte: (200,
    // 100, 50) would read c86432.
    QCOMPARE(
        window.host.hexTexts.last(),
        QString::asprintf("%02x%02x%02x", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    // Every hex write must have happened while the host's hex-setting flag was set.
    QVERIFY(!window.host.hexSettingDuringWrites.contains(false));
    QCOMPARE(window.host.schemeColors.last(), color);

    // Only the edited box changed; the marks are drawn at their new places.
    QStringList boxesAfter = boxesBefore;
    // The box name's position in this list picks which of the three saved texts the typed value
    // replaces.
    boxesAfter[QStringList({"txtH", "txtS", "txtB"}).indexOf(box)] = value;
    QCOMPARE(QStringList({window.controls.txtH->text(), window.controls.txtS->text(),
                          window.controls.txtB->text()}),
             boxesAfter);
    // A tick pixel at x 295 on the marker row shows the inverted background, so the ticks were
    // drawn at the new row.
    QCOMPARE(window.backBuffer.pixel(295, row), inverted(window.background()));
    QVERIFY(messages_.texts.isEmpty());
}

void tst_HsbBoxHandler::hueEndsInHueMode_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<float>("stripY");
    // The two ends of the hue range land on opposite ends of the strip: (360 - 0) * 255 / 360 + 10
    // = 265, and (360 - 360) * 255 / 360 + 10 = 10.
    QTest::newRow("hue 0: bottom row") << "0" << 265.0f;
    QTest::newRow("hue 360: top row") << "360" << 10.0f;
}

void tst_HsbBoxHandler::hueEndsInHueMode() {
    QFETCH(QString, value);
    QFETCH(float, stripY);
    PickerWindow window;
    // (0, 128, 255) has saturation and brightness 100, so the circle starts at the field's top
    // right pixel. A hue edit in hue mode leaves it there.
    window.showColor(makeColorRef(0, 128, 255));
    const PickerState& state = window.picker->state();
    const QPoint circle(state.FieldMarkerX, state.FieldMarkerY);
    type(window.controls.txtH, value);
    QCOMPARE(state.StripMarkerY, stripY);
    // A red-based field; the colour is the field under the unchanged circle.
    QCOMPARE(window.pixel(265, 10), makeColorRef(255, 0, 0));
    QCOMPARE(QPoint(state.FieldMarkerX, state.FieldMarkerY), circle);
    QCOMPARE(window.rgbBoxes(), channelsOf(window.pixel(circle.x(), circle.y())));
    QCOMPARE(window.rgbBoxes(), QList<int>({255, 0, 0}));
}

void tst_HsbBoxHandler::brightnessFiftyTicksAtRow138() {
    PickerWindow window;
    selectMode(window, PickerController::kBrightnessMode);
    type(window.controls.txtB, "50");
    // 50 * 2.55 + 10 = 137.5 is an exact float, so it is compared without tolerance. The ticks
    // land on row 138, and row 139 below keeps the background.
    QCOMPARE(window.picker->state().StripMarkerY, 137.5f);
    const QRgb background = window.background();
    // x 273 lies in the left tick columns and x 295 in the right ones.
    for (int x : {273, 295})
        QCOMPARE(window.backBuffer.pixel(x, 138), inverted(background));
    QCOMPARE(window.backBuffer.pixel(295, 139), background);
    // Only the ticks at the new row are left: the old ones (row 10) are gone.
    QCOMPARE(window.backBuffer.pixel(295, 10), background);
}

void tst_HsbBoxHandler::outOfRangeResetsToZero() {
    PickerWindow window;
    window.showColor(makeColorRef(0, 128, 255));
    // The texts 7 and 70 are in range. Only the third key makes 700, which is over 100, so it
    // shows the message and resets the box to 0.
    type(window.controls.txtS, "700");
    QCOMPARE(messages_.texts, QStringList{"Enter a value between 0 and 100"});
    QCOMPARE(messages_.titles, QStringList{"Tinqua"});
    QCOMPARE(window.controls.txtS->text(), QString("0"));
    // Saturation 0 applied in hue mode: the circle at the left edge, a grey.
    const PickerState& state = window.picker->state();
    QCOMPARE(state.FieldMarkerX, 10);
    // The start colour has brightness 100, so saturation 0 gives white.
    QCOMPARE(window.rgbBoxes(), QList<int>({255, 255, 255}));
    messages_.texts.clear();

    // The text passes through 4 and 40 before 400 goes over 360. The reset to hue 0 puts the ticks
    // on the bottom row, 265.
    type(window.controls.txtH, "400");
    QCOMPARE(messages_.texts, QStringList{"Enter a value between 0 and 360"});
    QCOMPARE(window.controls.txtH->text(), QString("0"));
    QCOMPARE(state.StripMarkerY, 265.0f);
}

void tst_HsbBoxHandler::emptyBoxShowsTheMessage() {
    PickerWindow window;
    // setText puts 1 in the box without key events, so the Backspace is the only key the box
    // receives here.
    window.controls.txtH->setText("1");
    const QImage before = window.backBuffer.copy();
    QTest::keyClick(window.controls.txtH, Qt::Key_Backspace);
    QCOMPARE(window.controls.txtH->text(), QString());
    QCOMPARE(messages_.texts, QStringList{"Enter a value between 0 and 360"});
    // An emptied box repaints nothing and writes no hex text; it only shows the range message.
    QCOMPARE(window.backBuffer, before);
    QVERIFY(window.host.hexTexts.isEmpty());
    messages_.texts.clear();
    // The next digit applies normally.
    QTest::keyClicks(window.controls.txtH, "0");
    QVERIFY(messages_.texts.isEmpty());
    // Exactly one hex write shows that the typed 0 was applied once.
    QCOMPARE(window.host.hexTexts.size(), 1);
}

// A needed box without a number ends the edit with the edited box's message;
// the marks stay paired, so erasing them leaves the plain images.
void tst_HsbBoxHandler::emptyOtherBoxEndsTheEditCleanly() {
    PickerWindow window;
    window.showColor(makeColorRef(0, 128, 255));
    selectMode(window, PickerController::kBrightnessMode);
    PickerController& picker = *window.picker;
    // DrawPicker and DrawStripMarkers invert their marks. Calling them here erases the marks
    // already drawn, so clean is the picture without marks; the next two calls put the marks back.
    picker.DrawPicker();
    picker.DrawStripMarkers(picker.stripRow());
    const QImage clean = window.backBuffer.copy();
    picker.DrawPicker();
    picker.DrawStripMarkers(picker.stripRow());

    // The saturation box is emptied without key events, so the hue edit below meets a box with no
    // number.
    window.controls.txtS->setText("");
    type(window.controls.txtH, "5");
    QCOMPARE(messages_.texts, QStringList{"Enter a value between 0 and 360"});
    // If the ended edit had left the marks unpaired, this erase would leave inverted traces and
    // differ from clean.
    picker.DrawPicker();
    picker.DrawStripMarkers(picker.stripRow());
    QCOMPARE(window.backBuffer, clean);
}

void tst_HsbBoxHandler::hexBoxLeftAloneWhileItDrivesTheChange() {
    PickerWindow window;
    // While the host reports a hex-driven change, the saturation edit still moves the circle and
    // fills the RGB boxes. Neither the hex box nor the scheme receives a colour.
    window.host.hexChanging = true;
    type(window.controls.txtS, "50");
    // From red, saturation 50 gives x = 10 + 50 * 2.55 = 137.5, shown as 138.
    QCOMPARE(window.picker->state().FieldMarkerX, 138);
    QCOMPARE(window.rgbBoxes(), channelsOf(window.pixel(138, 10)));
    QVERIFY(window.host.hexTexts.isEmpty());
    QVERIFY(window.host.schemeColors.isEmpty());
}

void tst_HsbBoxHandler::focusLeavingAnInvalidBoxComesBack() {
    PickerWindow window;
    // Focus changes need a shown, active window, so the test waits for activation before moving
    // the focus.
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.controls.txtH->setFocus();
    QTRY_VERIFY(window.controls.txtH->hasFocus());
    window.controls.txtH->setText("");
    // Moving the focus away from the emptied hue box runs the check, which shows the hue range
    // message.
    window.controls.txtS->setFocus(Qt::MouseFocusReason);
    QCOMPARE(messages_.texts, QStringList{"Enter a value between 0 and 360"});
    // QTRY waits because the focus can return to the hue box after the event that moved it away.
    QTRY_VERIFY(window.controls.txtH->hasFocus());
    // Taking the focus back does not check the box it came from.
    QCOMPARE(messages_.texts.size(), 1);
}

void tst_HsbBoxHandler::focusLeavingAValidBoxRewritesIt() {
    PickerWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.controls.txtB->setFocus();
    QTRY_VERIFY(window.controls.txtB->hasFocus());
    // A leading zero still makes a valid value, so no message is expected.
    window.controls.txtB->setText("050");
    // Tab moves the focus on, which runs the check as the box is left and rewrites the text as the
    // plain number.
    QTest::keyClick(window.controls.txtB, Qt::Key_Tab);
    QCOMPARE(window.controls.txtB->text(), QString("50"));
    QVERIFY(!window.controls.txtB->hasFocus());
    QVERIFY(messages_.texts.isEmpty());
}

QTEST_MAIN(tst_HsbBoxHandler)
#include "tst_HsbBoxHandler.moc"
