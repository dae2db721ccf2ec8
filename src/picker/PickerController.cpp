// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "PickerController.h"

#include "HiddenMarks.h"
#include "InvertedMarks.h"
#include "PickerBoxes.h"
#include "PickerGeometry.h"
#include "PickerHost.h"
#include "PickerPointerHandler.h"
#include "color/Rounding.h"
#include "color/modColorBox.h"
#include "platform/IgnoredFailure.h"
#include "widgets/SwatchColor.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QWidget>

namespace tinqua::picker {

namespace {

// The column where the strip's colour is read: StripRect left + 5.
constexpr int kStripReadX = StripRect.left + 5;

// Ticks: two pixels wide, just outside the strip's frame on both sides.
constexpr int kTickWidth = 2;
constexpr int kRightTickFrom = StripRect.right + 2; // 294
constexpr int kRightTickTo = StripRect.right + 5;   // 297
constexpr int kLeftTickFrom = StripRect.left - 2;   // 275
constexpr int kLeftTickTo = StripRect.left - 5;     // 272

// Slots run from Qt's event loop: a failing step ends the handler.
template <typename Handler> void endOnFailure(const char* what, Handler handler) {
    platform::ignoreFailure(platform::eventLog(), what, handler);
}

} // namespace

// Members are initialised in declaration order: the surface draws into the same back buffer the
// window shows, using the palette's dark and light colours, and asks for a repaint through
// present().
PickerController::PickerController(const PickerControls& controls, QImage& backBuffer,
                                   PickerHost& host, const QCursor& dragCursor, QObject* parent)
    : QObject(parent), controls_(controls), backBuffer_(backBuffer), host_(host),
      surface_(backBuffer, controls.surface->palette().color(QPalette::Dark),
               controls.surface->palette().color(QPalette::Light), [this] { present(); }),
      pointer_(std::make_unique<PickerPointerHandler>(*this, dragCursor)) {
    // Hue mode is the designed start; the window's load paints it (InitPicker).
    if (mode() == kNoMode) {
        // The check is made with signals blocked and before connectControls runs, so no LoadMode
        // happens here; the first painting is InitPicker's.
        const QSignalBlocker blocker(controls_.optH);
        controls_.optH->setChecked(true);
    }
    connectControls();
}

PickerController::~PickerController() = default;

void PickerController::connectControls() {
    // Option buttons and check boxes act on every change of their value,
    // also one made by the program (the stored settings at start-up).
    connect(controls_.optH, &QRadioButton::toggled, this, [this](bool on) {
        // toggled fires for the button being turned off as well, so only the button turned on
        // loads its mode: switching from hue to saturation runs one LoadMode.
        if (on)
            endOnFailure("the hue option", [this] { optH_Click(); });
    });
    connect(controls_.optS, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            endOnFailure("the saturation option", [this] { optS_Click(); });
    });
    connect(controls_.optB, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            endOnFailure("the brightness option", [this] { optB_Click(); });
    });
    // Unlike the option buttons, both states run the handler, because unchecking is a change of
    // its own.
    connect(controls_.chkWeb, &QCheckBox::toggled, this,
            [this] { endOnFailure("\"Only web colors\"", [this] { chkWeb_Click(); }); });
    connect(controls_.cbFullSync, &QCheckBox::toggled, this,
            [this] { endOnFailure("the full sync check box", [this] { cbFullSync_Click(); }); });
}

void PickerController::InitPicker() {
    // Hue mode is loaded whichever option button is checked.
    LoadMode(kHueMode);
    // PickerReady is still false here, so if this check changes, chkWeb_Click only updates the
    // surface; it neither repaints nor stores the setting it was just read from.
    controls_.chkWeb->setChecked(surface_.WebSafeOnly());
    state_.PickerReady = true;
}

void PickerController::LoadMode(std::int16_t mode) {
    // The whole buffer is cleared first, so nothing from an earlier mode remains and the marks are
    // toggled onto freshly painted images.
    clearBackBuffer();
    // Every value below comes from the swatch's colour, not from the boxes; the boxes are
    // rewritten from it at the end.
    const ColorRef selected = widgets::swatchColor(controls_.lblSelColor);
    const HSBColor hsb = modColorBox::RGBToHSB(selected);
    const double H = hsb.H;
    const double S = hsb.S;
    const double B = hsb.B;

    switch (mode) {
    case kHueMode: {
        surface_.DrawHueStrip();
        // The strip runs from hue 360 at the top row to 0 at the bottom: H = 90 gives 270 * 255 /
        // 360 + 10 = 201.25, and the ticks are drawn at row 201.
        state_.StripMarkerY = toFloat((360 - H) * 255 / 360 + StripRect.top);
        // The ticks lie outside the strip image's columns, so toggling them before stripPixel does
        // not change the colour read at column 282.
        DrawStripMarkers(stripRow());
        // The field's hue is the painted strip's colour at the ticks.
        const Channels16 hue = modColorBox::SplitColor(stripPixel());
        // S = 100 puts the circle at column 265 and B = 0 puts it at row 265, the field's right
        // and bottom edges.
        state_.FieldMarkerX = roundToInt(S * 255 / 100 + FieldRect.left);
        state_.FieldMarkerY = roundToInt(FieldRect.bottom - B * 255 / 100);
        surface_.DrawHueField(hue.R, hue.G, hue.B);
        DrawPicker();
        break;
    }
    case kSaturationMode: {
        surface_.DrawSaturationField(toFloat(S / 100));
        state_.FieldMarkerX = roundToInt(H * 255 / 360 + FieldRect.left);
        state_.FieldMarkerY = roundToInt(FieldRect.bottom - B * 255 / 100);
        // Saturation 100 sits at the top row, 0 at the bottom.
        state_.StripMarkerY = toFloat((100 - S) * 255 / 100 + StripRect.top);
        DrawStripMarkers(stripRow());
        // The strip is painted from the pure hue at full saturation and brightness, scaled by the
        // current brightness.
        const Channels16 hue = modColorBox::HSBToRGB({hsb.H, 100.0f, 100.0f});
        DrawPicker();
        surface_.DrawSaturationStrip(hue.R, hue.G, hue.B, toFloat(B / 100));
        break;
    }
    case kBrightnessMode: {
        surface_.DrawBrightnessField(toFloat(B / 100));
        state_.FieldMarkerX = roundToInt(H * 255 / 360 + FieldRect.left);
        state_.FieldMarkerY = roundToInt(FieldRect.bottom - S * 255 / 100);
        // This equals (100 - B) * 255 / 100 + top, the form UpdatePicker uses; both give 265 -
        // 2.55 * B.
        state_.StripMarkerY = toFloat(StripRect.bottom - B * 255 / 100);
        DrawStripMarkers(stripRow());
        const Channels16 full = modColorBox::HSBToRGB({hsb.H, hsb.S, 100.0f});
        surface_.DrawBrightnessStrip(full.R, full.G, full.B);
        DrawPicker();
        break;
    }
    default:
        break;
    }

    writeRgbBoxes(selected);
    // Rounded, not floored as the colour boxes' own update does: a mode
    // change may show one more (hue 209.6 shows 210).
    PickerBoxes::writeNumber(controls_.txtH, roundHalfEven(H));
    PickerBoxes::writeNumber(controls_.txtS, roundHalfEven(S));
    PickerBoxes::writeNumber(controls_.txtB, roundHalfEven(B));
    present();
}

void PickerController::UpdatePicker() {
    // The guard covers the whole body, so the marks come off before the positions change and
    // return at the new positions when it ends.
    const HiddenMarks hidden(*this, HiddenMarks::CircleAndTicks);
    // The values come from the HSB boxes' text rather than the swatch, and the formulas match
    // LoadMode's for the same mode.
    const double h = PickerBoxes::value(controls_.txtH);
    const double s = PickerBoxes::value(controls_.txtS);
    const double b = PickerBoxes::value(controls_.txtB);

    switch (mode()) {
    case kHueMode: {
        state_.StripMarkerY = toFloat((360 - h) * 255 / 360 + StripRect.top);
        state_.FieldMarkerX = roundToInt(s * 255 / 100 + FieldRect.left);
        state_.FieldMarkerY = roundToInt(FieldRect.bottom - b * 255 / 100);
        // The strip is repainted before its pixel at the ticks is read, so the field's hue matches
        // the new row.
        surface_.DrawHueStrip();
        const Channels16 hue = modColorBox::SplitColor(stripPixel());
        surface_.DrawHueField(hue.R, hue.G, hue.B);
        break;
    }
    case kSaturationMode: {
        state_.StripMarkerY = toFloat((100 - s) * 255 / 100 + StripRect.top);
        state_.FieldMarkerX = roundToInt(h * 255 / 360 + FieldRect.left);
        state_.FieldMarkerY = roundToInt(FieldRect.bottom - b * 255 / 100);
        surface_.DrawSaturationField(toFloat(s / 100));
        const Channels16 hue = modColorBox::HSBToRGB({toFloat(h), 100.0f, 100.0f});
        surface_.DrawSaturationStrip(hue.R, hue.G, hue.B, toFloat(b / 100));
        break;
    }
    case kBrightnessMode: {
        state_.StripMarkerY = toFloat((100 - b) * 255 / 100 + StripRect.top);
        state_.FieldMarkerX = roundToInt(h * 255 / 360 + FieldRect.left);
        state_.FieldMarkerY = roundToInt(FieldRect.bottom - s * 255 / 100);
        surface_.DrawBrightnessField(toFloat(b / 100));
        const Channels16 full = modColorBox::HSBToRGB({toFloat(h), toFloat(s), 100.0f});
        surface_.DrawBrightnessStrip(full.R, full.G, full.B);
        break;
    }
    default:
        // No mode: nothing moved; both marks come back where they were.
        break;
    }
}

void PickerController::DrawPicker() {
    // Inversion undoes itself: a second call at the same centre erases the circle, so each draw
    // needs a matching one before the position changes.
    invertCircle(backBuffer_, state_.FieldMarkerX, state_.FieldMarkerY, kCircleRadius);
    present();
}

void PickerController::DrawStripMarkers(int row) {
    // The right ticks run from 294 to 297 and the left ones from 275 down to 272, both outside the
    // strip image's columns 277..291.
    invertHorizontalLine(backBuffer_, kRightTickFrom, kRightTickTo, row, kTickWidth);
    invertHorizontalLine(backBuffer_, kLeftTickFrom, kLeftTickTo, row, kTickWidth);
    present();
}

void PickerController::DrawSelFrame() {
    surface_.DrawSelFrame();
}

void PickerController::optH_Click() {
    LoadMode(kHueMode);
}

void PickerController::optS_Click() {
    LoadMode(kSaturationMode);
}

void PickerController::optB_Click() {
    LoadMode(kBrightnessMode);
}

void PickerController::chkWeb_Click() {
    // The surface takes the setting at once; the repaint and the stored choice wait until
    // InitPicker has set PickerReady.
    const bool checked = controls_.chkWeb->isChecked();
    surface_.setWebSafeOnly(checked);
    if (state_.PickerReady) {
        UpdatePicker();
        host_.StoreWebSafeColors(checked);
    }
}

void PickerController::cbFullSync_Click() {
    host_.StoreActiveSync(controls_.cbFullSync->isChecked());
}

void PickerController::mousePress(QMouseEvent* event) {
    pointer_->mousePress(event);
}

void PickerController::mouseMove(QMouseEvent* event) {
    pointer_->mouseMove(event);
}

void PickerController::mouseRelease(QMouseEvent* event) {
    pointer_->mouseRelease(event);
}

int PickerController::mode() const {
    if (controls_.optH->isChecked())
        return kHueMode;
    if (controls_.optS->isChecked())
        return kSaturationMode;
    if (controls_.optB->isChecked())
        return kBrightnessMode;
    return kNoMode;
}

int PickerController::stripRow() const {
    // StripMarkerY keeps the fraction from the pointer or the formulas; only drawing and reading
    // use the rounded row.
    return roundToInt(state_.StripMarkerY);
}

ColorRef PickerController::stripPixel() const {
    // Column 282 lies inside the strip image, between the two ticks.
    return surface_.GetPixel(kStripReadX, stripRow());
}

ColorRef PickerController::fieldPixel() const {
    return surface_.GetPixel(state_.FieldMarkerX, state_.FieldMarkerY);
}

void PickerController::writeRgbBoxes(ColorRef color) {
    const Channels16 c = modColorBox::SplitColor(color);
    PickerBoxes::writeNumber(controls_.txtRed, c.R);
    PickerBoxes::writeNumber(controls_.txtGreen, c.G);
    PickerBoxes::writeNumber(controls_.txtBlue, c.B);
}

void PickerController::refreshSelectedColor(ColorRef schemeColor) {
    // The hex text is built from the RGB boxes, not from schemeColor, so callers write those boxes
    // first if the two are to agree.
    host_.ShowAppliedColor(
        PickerBoxes::hexFromBoxes(controls_.txtRed, controls_.txtGreen, controls_.txtBlue),
        schemeColor);
}

void PickerController::present() {
    // update() only schedules a paint, so all the marks drawn in one handler reach the screen
    // together.
    controls_.surface->update();
}

void PickerController::clearBackBuffer() {
    // The buffer is filled with the surface's background-role colour, so areas that no image
    // covers match the window.
    backBuffer_.fill(controls_.surface->palette().color(controls_.surface->backgroundRole()));
}

} // namespace tinqua::picker
