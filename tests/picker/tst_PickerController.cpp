// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Picker modes and marks on a stand-in main window: start-up, the marker
// places of each mode, the inverted marks, and the two check boxes.
#include "PickerFixture.h"
#include "color/WebSafe.h"
#include "color/modColorBox.h"
#include "picker/PickerGeometry.h"
#include "support/TestSupport.h"

#include <QTest>

#include <algorithm>

using namespace tinqua;
using namespace tinqua::picker;
using tinqua::test::inverted;
using tinqua::test::PickerWindow;

namespace {

// True when every channel of every pixel in the rectangle is a web-safe step.
bool allWebSafe(const QImage& image, const QRect& rect) {
    // Checks each pixel with both rectangle edges included, and stops at the first channel that
    // isWebSafe rejects.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (!isWebSafe(qRed(p)) || !isWebSafe(qGreen(p)) || !isWebSafe(qBlue(p)))
                return false;
        }
    return true;
}

// The field covers x and y from 10 to 265, 256 pixels each way.
const QRect kFieldPixels(10, 10, 256, 256);
// The strip covers x 277 to 291 on the same rows as the field.
const QRect kStripPixels(277, 10, 15, 256);

} // namespace

class tst_PickerController : public QObject {
    Q_OBJECT

private slots:
    void startsInHueModeFromTheSwatch();
    void markersOfEachMode_data();
    void markersOfEachMode();
    void hueEndsOfTheStrip_data();
    void hueEndsOfTheStrip();
    void optionButtonsSwitchMode();
    void marksDrawnTwiceRestoreEveryPixel_data();
    void marksDrawnTwiceRestoreEveryPixel();
    void ticksSitBesideTheStrip();
    void webColorsOnAndOff();
    void storedWebColorsAtStart();
    void activeSyncStoresItsSetting();

private:
    // Holds the settings the picker writes, so tests can seed them and search the stored text for
    // entries such as websafe_colors.
    test::SettingsSandbox settings_;
};

void tst_PickerController::startsInHueModeFromTheSwatch() {
    PickerWindow window;
    PickerController& picker = *window.picker;
    QVERIFY(window.controls.optH->isChecked());
    QCOMPARE(picker.mode(), PickerController::kHueMode);
    QVERIFY(picker.state().PickerReady);
    // Red: hue 0 sits at the bottom of the strip, the circle top right.
    QCOMPARE(picker.state().StripMarkerY, 265.0f);
    // Saturation 100 and brightness 100 put the circle at the field's top right pixel, (265, 10).
    QCOMPARE(picker.state().FieldMarkerX, 265);
    QCOMPARE(picker.state().FieldMarkerY, 10);
    // The hue field of red: white top left, red top right, black bottom row.
    QCOMPARE(window.pixel(10, 10), makeColorRef(255, 255, 255));
    QCOMPARE(window.pixel(265, 10), makeColorRef(255, 0, 0));
    // The field's centre is about half saturation and half brightness of red.
    QCOMPARE(window.pixel(137, 137), makeColorRef(128, 64, 64));
    // A ColorRef of 0 is black.
    QCOMPARE(window.pixel(100, 265), 0);
    // x 282 lies inside the strip, and in hue mode the strip's top row is hue 360, which is red.
    QCOMPARE(window.pixel(282, 10), makeColorRef(255, 0, 0));
    QCOMPARE(window.hsbBoxes(), QList<int>({0, 100, 100}));
    QVERIFY(!window.controls.chkWeb->isChecked());
}

void tst_PickerController::markersOfEachMode_data() {
    // The column holds a pointer to member, so each row can name the radio button of
    // PickerControls to click.
    QTest::addColumn<QRadioButton * PickerControls::*>("button");
    QTest::addColumn<ColorRef>("color");
    QTest::addColumn<float>("stripY");
    QTest::addColumn<int>("fieldX");
    QTest::addColumn<int>("fieldY");
    QTest::addColumn<QList<int>>("hsbBoxes");
    // Hue 209.88 shows as 210 after a mode change (rounded, not floored).
    QTest::newRow("saturation mode, (0, 128, 255)")
        << &PickerControls::optS << makeColorRef(0, 128, 255) << 10.0f << 159 << 10
        << QList<int>{210, 100, 100};
    // The ticks are computed from the exact hue RGBToHSB returns: (360 - 209.88) * 255 / 360 + 10
    // ≈ 116.3, which is not a whole number.
    QTest::newRow("hue mode, (0, 128, 255)")
        << &PickerControls::optH << makeColorRef(0, 128, 255)
        << static_cast<float>(
               (360 - modColorBox::RGBToHSB(makeColorRef(0, 128, 255)).H) * 255.0 / 360 + 10)
        << 265 << 10 << QList<int>{210, 100, 100};
    // (128, 64, 64): hue 0, saturation 50, brightness 50.196.
    QTest::newRow("brightness mode, (128, 64, 64)")
        << &PickerControls::optB << makeColorRef(128, 64, 64) << 137.0f << 10 << 138
        << QList<int>{0, 50, 50};
    // A grey has saturation 0, so its ticks sit on the bottom row, 265. Brightness 20 puts the
    // circle at y 10 + 80 * 2.55 = 214.
    QTest::newRow("saturation mode, grey") << &PickerControls::optS << makeColorRef(51, 51, 51)
                                           << 265.0f << 10 << 214 << QList<int>{0, 0, 20};
}

void tst_PickerController::markersOfEachMode() {
    QFETCH(QRadioButton * PickerControls::*, button);
    QFETCH(ColorRef, color);
    QFETCH(float, stripY);
    QFETCH(int, fieldX);
    QFETCH(int, fieldY);
    QFETCH(QList<int>, hsbBoxes);
    PickerWindow window;
    widgets::setSwatchColor(window.controls.lblSelColor, color);
    // Clicking an already checked radio button does not toggle it. So for optH, which starts
    // checked, the mode is reloaded with LoadMode instead.
    if ((window.controls.*button)->isChecked())
        window.picker->LoadMode(PickerController::kHueMode);
    else
        QTest::mouseClick(window.controls.*button, Qt::LeftButton);
    const PickerState& state = window.picker->state();
    QCOMPARE(state.FieldMarkerX, fieldX);
    QCOMPARE(state.FieldMarkerY, fieldY);
    QVERIFY2(qAbs(state.StripMarkerY - stripY) < 1e-3f,
             qPrintable(QString::number(state.StripMarkerY)));
    QCOMPARE(window.hsbBoxes(), hsbBoxes);
    QCOMPARE(window.rgbBoxes(), test::channelsOf(color));
    QCOMPARE(window.swatch(), color);
}

void tst_PickerController::hueEndsOfTheStrip_data() {
    QTest::addColumn<QString>("hue");
    QTest::addColumn<float>("stripY");
    QTest::newRow("hue 0 at the bottom") << "0" << 265.0f;
    QTest::newRow("hue 360 at the top") << "360" << 10.0f;
}

void tst_PickerController::hueEndsOfTheStrip() {
    QFETCH(QString, hue);
    QFETCH(float, stripY);
    PickerWindow window;
    window.controls.txtH->setText(hue);
    // UpdatePicker is called directly to apply the hue text set above.
    window.picker->UpdatePicker();
    QCOMPARE(window.picker->state().StripMarkerY, stripY);
    // Both ends of the strip are red, and so is the field's hue.
    QCOMPARE(window.picker->stripPixel(), makeColorRef(255, 0, 0));
    QCOMPARE(window.pixel(265, 10), makeColorRef(255, 0, 0));
}

void tst_PickerController::optionButtonsSwitchMode() {
    PickerWindow window;
    widgets::setSwatchColor(window.controls.lblSelColor, makeColorRef(0, 128, 255));
    // optB is clicked while optH is checked, so the mode really changes and the field is repainted
    // for brightness mode.
    QTest::mouseClick(window.controls.optB, Qt::LeftButton);
    QCOMPARE(window.picker->mode(), PickerController::kBrightnessMode);
    // Brightness field at brightness 1: the top row is the full spectrum.
    QCOMPARE(window.pixel(265, 10), makeColorRef(255, 0, 0));
    // In the brightness field x is hue: 10 + 240 * 255 / 360 = 180, which is pure blue on the
    // full-saturation top row.
    QCOMPARE(window.pixel(180, 10), makeColorRef(0, 0, 255));
    QTest::mouseClick(window.controls.optS, Qt::LeftButton);
    QCOMPARE(window.picker->mode(), PickerController::kSaturationMode);
    QVERIFY(!window.controls.optB->isChecked());
    // The mode change repaints from the swatch, not from the boxes.
    QCOMPARE(window.hsbBoxes(), QList<int>({210, 100, 100}));
}

void tst_PickerController::marksDrawnTwiceRestoreEveryPixel_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("row");
    // Each row pairs a circle centre with a strip row. The corner and edge rows put part of the
    // circle outside the field.
    QTest::newRow("inside the field") << 137 << 137 << 138;
    QTest::newRow("top left corner, over the frame") << 10 << 10 << 10;
    QTest::newRow("bottom right corner, over the frame") << 265 << 265 << 265;
    QTest::newRow("left edge") << 10 << 200 << 137;
    QTest::newRow("right edge") << 265 << 100 << 200;
}

void tst_PickerController::marksDrawnTwiceRestoreEveryPixel() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, row);
    PickerWindow window;
    PickerController& picker = *window.picker;
    // The marker is moved in the state only, so DrawPicker draws at the new place over an image
    // that already holds the earlier marks.
    picker.state().FieldMarkerX = x;
    picker.state().FieldMarkerY = y;
    const QImage before = window.backBuffer.copy();

    picker.DrawPicker();
    QVERIFY(window.backBuffer != before);
    // Every pixel the circle covers is inverted, nothing else is touched.
    int changed = 0;
    bool outsideField = false;
    for (int py = 0; py < before.height(); ++py)
        for (int px = 0; px < before.width(); ++px) {
            if (window.backBuffer.pixel(px, py) == before.pixel(px, py))
                continue;
            ++changed;
            // Drawing inverts each covered pixel, which is why drawing the same circle again
            // restores it.
            QCOMPARE(window.backBuffer.pixel(px, py), inverted(before.pixel(px, py)));
            // Every changed pixel must lie within 5 pixels of the centre on both axes.
            QVERIFY(qAbs(px - x) <= 5 && qAbs(py - y) <= 5);
            outsideField = outsideField || !kFieldPixels.contains(px, py);
        }
    QVERIFY(changed > 20);
    // Pixels outside the field change exactly when the centre is within 5 pixels of a field edge.
    // For example, a centre at x 10 reaches x 5.
    QCOMPARE(outsideField, !kFieldPixels.adjusted(5, 5, -5, -5).contains(x, y));
    // The circle is an outline: its centre still shows the field.
    QCOMPARE(window.backBuffer.pixel(x, y), before.pixel(x, y));
    picker.DrawPicker();
    // The second draw inverts the same pixels back, so the image matches exactly.
    QCOMPARE(window.backBuffer, before);

    // The ticks follow the same rule: the first call changes pixels and the second restores them.
    picker.DrawStripMarkers(row);
    QVERIFY(window.backBuffer != before);
    picker.DrawStripMarkers(row);
    QCOMPARE(window.backBuffer, before);
}

void tst_PickerController::ticksSitBesideTheStrip() {
    PickerWindow window;
    const QImage before = window.backBuffer.copy();
    // Row 138 gives tick pixels on rows 137 and 138.
    window.picker->DrawStripMarkers(138);
    QList<QPoint> changed;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (window.backBuffer.pixel(x, y) != before.pixel(x, y))
                changed << QPoint(x, y);
    // Two pixels high, in the columns just outside the strip's frame.
    QList<QPoint> expected;
    // Four columns on each side: 272 to 275 left of the strip's frame, and 294 to 297 right of it.
    for (int y : {137, 138})
        for (int x : {272, 273, 274, 275, 294, 295, 296, 297})
            expected << QPoint(x, y);
    std::sort(changed.begin(), changed.end(),
              [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    QCOMPARE(changed, expected);
    QCOMPARE(window.backBuffer.pixel(295, 138), inverted(window.background()));
}

void tst_PickerController::webColorsOnAndOff() {
    PickerWindow window;
    window.showColor(makeColorRef(200, 100, 50));
    const QImage plain = window.backBuffer.copy();
    // The plain field for this colour has channels that are not web-safe, so the checks below can
    // see the change.
    QVERIFY(!allWebSafe(plain, kFieldPixels));

    QTest::mouseClick(window.controls.chkWeb, Qt::LeftButton);
    // One click switches the surface to web-safe painting and repaints both the field and the
    // strip.
    QVERIFY(window.picker->surface().WebSafeOnly());
    QVERIFY(allWebSafe(window.backBuffer, kFieldPixels));
    QVERIFY(allWebSafe(window.backBuffer, kStripPixels));
    // The setting is stored as text, and the test looks for the literal key and value pair.
    QVERIFY(settings_.contents().contains("\"websafe_colors\"=\"True\""));
    // The selected colour stays until the user picks again.
    QCOMPARE(window.rgbBoxes(), QList<int>({200, 100, 50}));

    QTest::mouseClick(window.controls.chkWeb, Qt::LeftButton);
    QVERIFY(!window.picker->surface().WebSafeOnly());
    QVERIFY(settings_.contents().contains("\"websafe_colors\"=\"False\""));
    // Painted again from the HSB boxes (20, 75, 78), without snapping.
    PickerWindow reference(false);
    reference.controls.txtH->setText("20");
    reference.controls.txtS->setText("75");
    reference.controls.txtB->setText("78");
    reference.picker->UpdatePicker();
    // (The reference's first erase draws marks near the origin, outside this.)
    const QRect picker(0, 8, 300, 262);
    QCOMPARE(window.backBuffer.copy(picker), reference.backBuffer.copy(picker));
    QVERIFY(!allWebSafe(window.backBuffer, kFieldPixels));
}

void tst_PickerController::storedWebColorsAtStart() {
    // The stored setting is False, so starting the picker must not write True.
    settings_.seed({"\"websafe_colors\"=\"False\""});
    PickerWindow window(false);
    window.picker->InitPicker();
    QVERIFY(!settings_.contents().contains("True"));
    // The window's load checks the box when the setting is "True".
    window.controls.chkWeb->setChecked(true);
    QVERIFY(allWebSafe(window.backBuffer, kFieldPixels));
    QVERIFY(allWebSafe(window.backBuffer, kStripPixels));
    QVERIFY(settings_.contents().contains("\"websafe_colors\"=\"True\""));
}

void tst_PickerController::activeSyncStoresItsSetting() {
    PickerWindow window;
    const QImage before = window.backBuffer.copy();
    // Both clicks store the setting as text, and neither changes the picture.
    QTest::mouseClick(window.controls.cbFullSync, Qt::LeftButton);
    QVERIFY(settings_.contents().contains("\"active_sync\"=\"True\""));
    QTest::mouseClick(window.controls.cbFullSync, Qt::LeftButton);
    QVERIFY(settings_.contents().contains("\"active_sync\"=\"False\""));
    QCOMPARE(window.backBuffer, before);
}

QTEST_MAIN(tst_PickerController)
#include "tst_PickerController.moc"
