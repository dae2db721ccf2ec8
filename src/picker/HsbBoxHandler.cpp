// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "HsbBoxHandler.h"

#include "HiddenMarks.h"
#include "PickerBoxes.h"
#include "PickerController.h"
#include "PickerGeometry.h"
#include "PickerHost.h"
#include "color/NumberText.h"
#include "color/Rounding.h"
#include "color/modColorBox.h"
#include "widgets/MessageService.h"
#include "widgets/SwatchColor.h"
#include "widgets/ValidatedBoxes.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <cmath>
#include <stdexcept>

namespace tinqua::picker {

namespace {

// Another box's text read as a number where the colour needs it; a text
// that is not a number ends the edit with the edited box's message.
double numberIn(const QLineEdit* box) {
    // A text that is not a number raises here. The exception leaves through applyInMode and
    // applyValue and is caught in keyReleased, so the message shown belongs to the box being
    // edited, not to this box.
    const std::string text = box->text().toStdString();
    if (!isNumeric(text))
        throw std::invalid_argument("not a number");
    return leadingNumber(text);
}

} // namespace

HsbBoxHandler::HsbBoxHandler(PickerController& picker, QObject* parent)
    : QObject(parent), picker_(picker),
      validation_(new widgets::ValidatedBoxes(picker.controls().surface, this)) {
    // The validation's filter, added last, sees the keys first: the release
    // of the key that closed a message never reaches keyReleased.
    for (Box box : {Box::Hue, Box::Saturation, Box::Brightness}) {
        boxFor(box)->installEventFilter(this);
        // The box gets the same limit that applyValue checks, 360 for hue and 100 for saturation
        // and brightness, so the focus-out check and the key-release check agree on the range.
        validation_->addBox(boxFor(box), {maximumFor(box), messageFor(box)});
    }
}

void HsbBoxHandler::ReadFieldColor() {
    // The colour comes from the painted field at the marker, so the caller must move the marker
    // and redraw the field before this call, as applyHue does with DrawHueField.
    takeColor(picker_.fieldPixel());
}

void HsbBoxHandler::keyReleased(QLineEdit* edited) {
    Box box;
    // Releases from widgets other than the three boxes are ignored.
    if (!boxOf(edited, box))
        return;
    const std::string text = edited->text().toStdString();
    // A text that is not a number becomes NaN. The isfinite check then sends it, and any exception
    // from applyValue, into the one catch below.
    const float value = isNumeric(text) ? toFloat(leadingNumber(text)) : NAN;
    try {
        if (!std::isfinite(value))
            throw std::invalid_argument("not a number");
        applyValue(box, value);
    } catch (...) {
        showMessage(box);
    }
}

bool HsbBoxHandler::validate(QLineEdit* edited) {
    return validation_->validate(edited);
}

bool HsbBoxHandler::eventFilter(QObject* watched, QEvent* event) {
    Box box;
    // Objects other than the three boxes go straight to the base filter.
    if (!boxOf(watched, box))
        return QObject::eventFilter(watched, event);
    // One release per key stroke, as held keys repeat only their press.
    if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
        keyReleased(boxFor(box));
    // The base result is passed on rather than true, so the box still gets the release and every
    // other event.
    return QObject::eventFilter(watched, event);
}

void HsbBoxHandler::applyValue(Box box, float value) {
    // For example, hue 361 or saturation 12.5 fails here. The box is set to "0" and the routine
    // runs again with 0, which passes this check, so the recursion goes only one level deep.
    if (!isWholeNumber(value) || value < 0 || value > maximumFor(box)) {
        QLineEdit* edited = boxFor(box);
        showMessage(box);
        edited->setText(QStringLiteral("0"));
        applyValue(box, 0);
        return;
    }
    // Also an edit that fails part way puts the marks back where they now belong.
    const HiddenMarks hidden(picker_, HiddenMarks::CircleAndTicks);
    applyInMode(box, value);
    // While the hex box drives the change, the colour is left to it. Otherwise the selected colour
    // is rebuilt from the RGB boxes that takeColor has just written.
    if (!picker_.host().HexBoxChanging()) {
        const PickerControls& c = picker_.controls();
        picker_.refreshSelectedColor(PickerBoxes::rgbFromBoxes(c.txtRed, c.txtGreen, c.txtBlue));
    }
}

void HsbBoxHandler::applyInMode(Box box, double value) {
    switch (box) {
    case Box::Hue:
        applyHue(value);
        break;
    case Box::Saturation:
        applySaturation(value);
        break;
    case Box::Brightness:
        applyBrightness(value);
        break;
    }
}

void HsbBoxHandler::applyHue(double h) {
    PickerState& state = picker_.state();
    PickerSurface& surface = picker_.surface();
    switch (picker_.mode()) {
    case PickerController::kHueMode: {
        // Hue 0..360 covers 255 strip rows counted up from StripRect.bottom. For example, h = 180
        // puts the marker 127.5 rows up, kept as a float.
        state.StripMarkerY = toFloat(StripRect.bottom - 255.0 / 360 * h);
        // The hue comes from the strip pixel at the new marker. The field is redrawn from that
        // hue, and only then is the field colour read.
        const Channels16 hue = modColorBox::SplitColor(picker_.stripPixel());
        surface.DrawHueField(hue.R, hue.G, hue.B);
        ReadFieldColor();
        break;
    }
    case PickerController::kSaturationMode: {
        // In this mode hue runs left to right across the field. For example, h = 360 lands at
        // FieldRect.left + 255.
        state.FieldMarkerX = roundToInt(255.0 / 360 * h + FieldRect.left);
        takeSaturationStripColor();
        break;
    }
    case PickerController::kBrightnessMode: {
        state.FieldMarkerX = roundToInt(255.0 / 360 * h + FieldRect.left);
        takeFieldColorForBrightnessStrip();
        break;
    }
    default:
        break;
    }
}

// Saturation mode: the strip for the hue at full colour and the box's
// brightness, and the colour at the strip marker.
void HsbBoxHandler::takeSaturationStripColor() {
    const PickerControls& c = picker_.controls();
    // If txtH or txtB holds no number, numberIn raises before the strip is redrawn.
    const Channels16 hue = modColorBox::HSBToRGB({toFloat(numberIn(c.txtH)), 100.0f, 100.0f});
    picker_.surface().DrawSaturationStrip(hue.R, hue.G, hue.B, toFloat(numberIn(c.txtB) / 100));
    takeColor(picker_.stripPixel());
}

// Brightness mode: the colour under the field marker, then the strip for it.
void HsbBoxHandler::takeFieldColorForBrightnessStrip() {
    const PickerControls& c = picker_.controls();
    // In brightness mode the saturation comes from txtS. For a saturation edit that is the text
    // just typed.
    const ColorRef color = picker_.fieldPixel();
    const Channels16 full =
        modColorBox::HSBToRGB({toFloat(numberIn(c.txtH)), toFloat(numberIn(c.txtS)), 100.0f});
    picker_.surface().DrawBrightnessStrip(full.R, full.G, full.B);
    takeColor(color);
}

void HsbBoxHandler::applySaturation(double s) {
    PickerState& state = picker_.state();
    PickerSurface& surface = picker_.surface();
    const PickerControls& c = picker_.controls();
    switch (picker_.mode()) {
    case PickerController::kHueMode:
        // Saturation 0..100 spans 255 field columns. For example, s = 40 lands at FieldRect.left +
        // 102.
        state.FieldMarkerX = roundToInt(255.0 / 100 * s + FieldRect.left);
        ReadFieldColor();
        break;
    case PickerController::kSaturationMode:
        surface.DrawSaturationField(toFloat(numberIn(c.txtS) / 100));
        // The strip runs upward from StripRect.bottom. For example, s = 40 puts the marker 102
        // rows above it.
        state.StripMarkerY = toFloat(StripRect.bottom - 255.0 / 100 * s);
        takeColor(picker_.stripPixel());
        break;
    case PickerController::kBrightnessMode: {
        // In the brightness-mode field, saturation runs upward. For example, s = 100 is
        // FieldRect.bottom - 255.
        state.FieldMarkerY = roundToInt(FieldRect.bottom - 255.0 / 100 * s);
        takeFieldColorForBrightnessStrip();
        break;
    }
    default:
        break;
    }
}

void HsbBoxHandler::applyBrightness(double b) {
    PickerState& state = picker_.state();
    PickerSurface& surface = picker_.surface();
    switch (picker_.mode()) {
    case PickerController::kHueMode:
        // For example, b = 20 puts the circle 51 rows above FieldRect.bottom.
        state.FieldMarkerY = roundToInt(FieldRect.bottom - 255.0 / 100 * b);
        ReadFieldColor();
        break;
    case PickerController::kSaturationMode: {
        state.FieldMarkerY = roundToInt(FieldRect.bottom - 255.0 / 100 * b);
        takeSaturationStripColor();
        break;
    }
    case PickerController::kBrightnessMode:
        state.StripMarkerY = toFloat(StripRect.bottom - 255.0 / 100 * b);
        // The field depends on brightness alone, so it is redrawn at b / 100 before the colour is
        // taken from the strip.
        surface.DrawBrightnessField(toFloat(b / 100));
        takeColor(picker_.stripPixel());
        break;
    default:
        break;
    }
}

void HsbBoxHandler::takeColor(ColorRef color) {
    // Every apply route ends here, so the swatch and the RGB boxes always show the same read
    // colour.
    widgets::setSwatchColor(picker_.controls().lblSelColor, color);
    picker_.writeRgbBoxes(color);
}

QLineEdit* HsbBoxHandler::boxFor(Box box) const {
    const PickerControls& c = picker_.controls();
    switch (box) {
    case Box::Hue:
        return c.txtH;
    case Box::Saturation:
        return c.txtS;
    case Box::Brightness:
        // Brightness falls through to the return after the switch, so every Box value yields a
        // box.
        break;
    }
    return c.txtB;
}

int HsbBoxHandler::maximumFor(Box box) {
    return box == Box::Hue ? 360 : 100;
}

QString HsbBoxHandler::messageFor(Box box) {
    return box == Box::Hue ? tr("Enter a value between 0 and 360")
                           : tr("Enter a value between 0 and 100");
}

// Matching is by pointer against the three boxes, in hue, saturation, brightness order.
bool HsbBoxHandler::boxOf(QObject* watched, Box& box) const {
    for (Box candidate : {Box::Hue, Box::Saturation, Box::Brightness}) {
        if (watched == boxFor(candidate)) {
            box = candidate;
            return true;
        }
    }
    return false;
}

void HsbBoxHandler::showMessage(Box box) {
    validation_->showMessage(boxFor(box));
}

} // namespace tinqua::picker
