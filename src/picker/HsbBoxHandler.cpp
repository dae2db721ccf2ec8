#include "HsbBoxHandler.h"

#include "PickerBoxes.h"
#include "PickerController.h"
#include "PickerHost.h"
#include "color/NumberText.h"
#include "color/Rounding.h"
#include "color/modColorBox.h"
#include "platform/MessageService.h"
#include "platform/SwatchColor.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <cmath>
#include <stdexcept>

namespace tinqua {

namespace {

constexpr double kFieldLeft = 10;
constexpr double kFieldBottom = 265;

int roundToInt(double value) {
    return static_cast<int>(roundHalfEven(value));
}

// Another box's text read as a number where the colour needs it; a text
// that is not a number ends the edit with the edited box's message.
double numberIn(const QLineEdit* box) {
    const std::string text = box->text().toStdString();
    if (!isNumeric(text))
        throw std::invalid_argument("not a number");
    return leadingNumber(text);
}

// Digits and Backspace only; keys without a printable character (arrows,
// Tab, Delete, shortcuts) keep their usual meaning.
bool rejectsTyped(const QString& text) {
    for (const QChar character : text)
        if (character.isPrint() && (character < u'0' || character > u'9'))
            return true;
    return false;
}

// Validation is for the user moving on inside the window, not for the
// window losing the focus (to a message box, a menu or another program).
bool leavesForAnotherControl(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason ||
           reason == Qt::OtherFocusReason;
}

} // namespace

HsbBoxHandler::HsbBoxHandler(PickerController& picker, QObject* parent)
    : QObject(parent), m_picker(picker) {
    for (QLineEdit* box : {boxFor(Box::Hue), boxFor(Box::Saturation), boxFor(Box::Brightness)})
        box->installEventFilter(this);
}

void HsbBoxHandler::HueChanged(float h) {
    applyValue(Box::Hue, h);
}

void HsbBoxHandler::SaturationChanged(float s) {
    applyValue(Box::Saturation, s);
}

void HsbBoxHandler::BrightnessChanged(float b) {
    applyValue(Box::Brightness, b);
}

void HsbBoxHandler::ReadFieldColor() {
    takeColor(m_picker.fieldPixel());
}

void HsbBoxHandler::keyReleased(QLineEdit* edited) {
    Box box;
    if (!boxOf(edited, box))
        return;
    const std::string text = edited->text().toStdString();
    const float value = isNumeric(text) ? toFloat(leadingNumber(text)) : NAN;
    try {
        if (!std::isfinite(value))
            throw std::invalid_argument("not a number");
        applyValue(box, value);
    } catch (...) {
        showMessage(box);
        focusBack(edited);
    }
}

bool HsbBoxHandler::validate(QLineEdit* edited) {
    Box box;
    if (!boxOf(edited, box))
        return true;
    const QString text = edited->text();
    const double value = leadingNumber(text.toStdString());
    if (text.isEmpty() || !isWholeNumber(value) || value < 0 || value > maximumFor(box)) {
        showMessage(box);
        focusBack(edited);
        return false;
    }
    PickerBoxes::writeNumber(edited, value);
    return true;
}

bool HsbBoxHandler::eventFilter(QObject* watched, QEvent* event) {
    Box box;
    if (!boxOf(watched, box))
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (rejectsTyped(static_cast<QKeyEvent*>(event)->text()))
            return true;
        break;
    case QEvent::KeyRelease:
        // One release per key stroke, as held keys repeat only their press.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            keyReleased(boxFor(box));
        break;
    case QEvent::FocusOut:
        if (!m_showingMessage && !m_restoringFocus &&
            leavesForAnotherControl(static_cast<QFocusEvent*>(event)->reason()))
            validate(boxFor(box));
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void HsbBoxHandler::applyValue(Box box, float value) {
    if (!isWholeNumber(value) || value < 0 || value > maximumFor(box)) {
        QLineEdit* edited = boxFor(box);
        showMessage(box);
        focusBack(edited);
        edited->setText(QStringLiteral("0"));
        applyValue(box, 0);
        return;
    }
    m_picker.DrawPicker();
    m_picker.DrawStripMarkers(m_picker.stripRow());
    try {
        applyInMode(box, value);
        PickerHost& host = m_picker.host();
        if (!host.HexChanging()) {
            const PickerControls& c = m_picker.controls();
            m_picker.refreshSelectedColor(
                PickerBoxes::rgbFromBoxes(c.txtRed, c.txtGreen, c.txtBlue));
        }
    } catch (...) {
        // Put the marks back where they now belong before giving up, or
        // the next edit would leave stray marks behind.
        m_picker.DrawPicker();
        m_picker.DrawStripMarkers(m_picker.stripRow());
        throw;
    }
    m_picker.DrawPicker();
    m_picker.DrawStripMarkers(m_picker.stripRow());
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
    PickerState& state = m_picker.state();
    PickerSurface& surface = m_picker.surface();
    switch (m_picker.mode()) {
    case PickerController::kHueMode: {
        state.StripMarkerY = toFloat(kFieldBottom - 255.0 / 360 * h);
        const Channels16 hue = modColorBox::SplitColor(m_picker.stripPixel());
        surface.DrawHueField(hue.R, hue.G, hue.B);
        ReadFieldColor();
        break;
    }
    case PickerController::kSaturationMode: {
        state.FieldMarkerX = roundToInt(255.0 / 360 * h + kFieldLeft);
        takeSaturationStripColor();
        break;
    }
    case PickerController::kBrightnessMode: {
        state.FieldMarkerX = roundToInt(255.0 / 360 * h + kFieldLeft);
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
    const PickerControls& c = m_picker.controls();
    const Channels16 hue = modColorBox::HSBToRGB({toFloat(numberIn(c.txtH)), 100.0f, 100.0f});
    m_picker.surface().DrawSaturationStrip(hue.R, hue.G, hue.B, toFloat(numberIn(c.txtB) / 100));
    takeColor(m_picker.stripPixel());
}

// Brightness mode: the colour under the field marker, then the strip for it.
void HsbBoxHandler::takeFieldColorForBrightnessStrip() {
    const PickerControls& c = m_picker.controls();
    const ColorRef color = m_picker.fieldPixel();
    const Channels16 full =
        modColorBox::HSBToRGB({toFloat(numberIn(c.txtH)), toFloat(numberIn(c.txtS)), 100.0f});
    m_picker.surface().DrawBrightnessStrip(full.R, full.G, full.B);
    takeColor(color);
}

void HsbBoxHandler::applySaturation(double s) {
    PickerState& state = m_picker.state();
    PickerSurface& surface = m_picker.surface();
    const PickerControls& c = m_picker.controls();
    switch (m_picker.mode()) {
    case PickerController::kHueMode:
        state.FieldMarkerX = roundToInt(255.0 / 100 * s + kFieldLeft);
        ReadFieldColor();
        break;
    case PickerController::kSaturationMode:
        surface.DrawSaturationField(toFloat(numberIn(c.txtS) / 100));
        state.StripMarkerY = toFloat(kFieldBottom - 255.0 / 100 * s);
        takeColor(m_picker.stripPixel());
        break;
    case PickerController::kBrightnessMode: {
        state.FieldMarkerY = roundToInt(kFieldBottom - 255.0 / 100 * s);
        takeFieldColorForBrightnessStrip();
        break;
    }
    default:
        break;
    }
}

void HsbBoxHandler::applyBrightness(double b) {
    PickerState& state = m_picker.state();
    PickerSurface& surface = m_picker.surface();
    switch (m_picker.mode()) {
    case PickerController::kHueMode:
        state.FieldMarkerY = roundToInt(kFieldBottom - 255.0 / 100 * b);
        ReadFieldColor();
        break;
    case PickerController::kSaturationMode: {
        state.FieldMarkerY = roundToInt(kFieldBottom - 255.0 / 100 * b);
        takeSaturationStripColor();
        break;
    }
    case PickerController::kBrightnessMode:
        state.StripMarkerY = toFloat(kFieldBottom - 255.0 / 100 * b);
        surface.DrawBrightnessField(toFloat(b / 100));
        takeColor(m_picker.stripPixel());
        break;
    default:
        break;
    }
}

void HsbBoxHandler::takeColor(ColorRef color) {
    setSwatchColor(m_picker.controls().lblSelColor, color);
    m_picker.writeRgbBoxes(color);
}

QLineEdit* HsbBoxHandler::boxFor(Box box) const {
    const PickerControls& c = m_picker.controls();
    switch (box) {
    case Box::Hue:
        return c.txtH;
    case Box::Saturation:
        return c.txtS;
    case Box::Brightness:
        break;
    }
    return c.txtB;
}

int HsbBoxHandler::maximumFor(Box box) {
    return box == Box::Hue ? 360 : 100;
}

QString HsbBoxHandler::messageFor(Box box) {
    return box == Box::Hue ? QStringLiteral("Enter a value between 0 and 360")
                           : QStringLiteral("Enter a value between 0 and 100");
}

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
    // The message box takes the focus; that is not the user leaving the box.
    m_showingMessage = true;
    try {
        platform::showProgramMessage(m_picker.controls().surface, messageFor(box));
    } catch (...) {
    }
    m_showingMessage = false;
}

void HsbBoxHandler::focusBack(QLineEdit* box) {
    // Queued: during a focus change the new owner would take it straight
    // back. The control that loses the focus again is not validated for it.
    QTimer::singleShot(0, this, [this, target = QPointer<QLineEdit>(box)] {
        if (!target)
            return;
        m_restoringFocus = true;
        target->setFocus(Qt::OtherFocusReason);
        m_restoringFocus = false;
    });
}

} // namespace tinqua
