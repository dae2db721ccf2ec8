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
#include "platform/RaisedFlag.h"
#include "platform/SwatchColor.h"
#include "shell/ProgramSettings.h"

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

PickerController::PickerController(const PickerControls& controls, QImage& backBuffer,
                                   PickerHost& host, const QCursor& dragCursor, QObject* parent)
    : QObject(parent), m_controls(controls), m_backBuffer(backBuffer), m_host(host),
      m_surface(backBuffer, controls.surface->palette().color(QPalette::Dark),
                controls.surface->palette().color(QPalette::Light), [this] { present(); }),
      m_pointer(std::make_unique<PickerPointerHandler>(*this, dragCursor)) {
    // Hue mode is the designed start; the window's load paints it (InitPicker).
    if (mode() == kNoMode) {
        const QSignalBlocker blocker(m_controls.optH);
        m_controls.optH->setChecked(true);
    }
    connectControls();
}

PickerController::~PickerController() = default;

void PickerController::connectControls() {
    // Option buttons and check boxes act on every change of their value,
    // also one made by the program (the stored settings at start-up).
    connect(m_controls.optH, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            endOnFailure("the hue option", [this] { optH_Click(); });
    });
    connect(m_controls.optS, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            endOnFailure("the saturation option", [this] { optS_Click(); });
    });
    connect(m_controls.optB, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            endOnFailure("the brightness option", [this] { optB_Click(); });
    });
    connect(m_controls.chkWeb, &QCheckBox::toggled, this,
            [this] { endOnFailure("\"Only web colors\"", [this] { chkWeb_Click(); }); });
    connect(m_controls.cbFullSync, &QCheckBox::toggled, this,
            [this] { endOnFailure("the full sync check box", [this] { cbFullSync_Click(); }); });
}

void PickerController::InitPicker() {
    LoadMode(kHueMode);
    m_controls.chkWeb->setChecked(m_surface.WebSafeOnly());
    m_state.PickerReady = true;
}

void PickerController::LoadMode(std::int16_t mode) {
    clearBackBuffer();
    const ColorRef selected = swatchColor(m_controls.lblSelColor);
    const HSBColor hsb = modColorBox::RGBToHSB(selected);
    const double H = hsb.H;
    const double S = hsb.S;
    const double B = hsb.B;

    switch (mode) {
    case kHueMode: {
        m_surface.DrawHueStrip();
        m_state.StripMarkerY = toFloat((360 - H) * 255 / 360 + StripRect.top);
        DrawStripMarkers(stripRow());
        // The field's hue is the painted strip's colour at the ticks.
        const Channels16 hue = modColorBox::SplitColor(stripPixel());
        m_state.FieldMarkerX = roundToInt(S * 255 / 100 + FieldRect.left);
        m_state.FieldMarkerY = roundToInt(FieldRect.bottom - B * 255 / 100);
        m_surface.DrawHueField(hue.R, hue.G, hue.B);
        DrawPicker();
        break;
    }
    case kSaturationMode: {
        m_surface.DrawSaturationField(toFloat(S / 100));
        m_state.FieldMarkerX = roundToInt(H * 255 / 360 + FieldRect.left);
        m_state.FieldMarkerY = roundToInt(FieldRect.bottom - B * 255 / 100);
        m_state.StripMarkerY = toFloat((100 - S) * 255 / 100 + StripRect.top);
        DrawStripMarkers(stripRow());
        const Channels16 hue = modColorBox::HSBToRGB({hsb.H, 100.0f, 100.0f});
        DrawPicker();
        m_surface.DrawSaturationStrip(hue.R, hue.G, hue.B, toFloat(B / 100));
        break;
    }
    case kBrightnessMode: {
        m_surface.DrawBrightnessField(toFloat(B / 100));
        m_state.FieldMarkerX = roundToInt(H * 255 / 360 + FieldRect.left);
        m_state.FieldMarkerY = roundToInt(FieldRect.bottom - S * 255 / 100);
        m_state.StripMarkerY = toFloat(StripRect.bottom - B * 255 / 100);
        DrawStripMarkers(stripRow());
        const Channels16 full = modColorBox::HSBToRGB({hsb.H, hsb.S, 100.0f});
        m_surface.DrawBrightnessStrip(full.R, full.G, full.B);
        DrawPicker();
        break;
    }
    default:
        break;
    }

    writeRgbBoxes(selected);
    // Rounded, not floored as the colour boxes' own update does: a mode
    // change may show one more (hue 209.6 shows 210).
    PickerBoxes::writeNumber(m_controls.txtH, roundHalfEven(H));
    PickerBoxes::writeNumber(m_controls.txtS, roundHalfEven(S));
    PickerBoxes::writeNumber(m_controls.txtB, roundHalfEven(B));
    present();
}

void PickerController::UpdatePicker() {
    const HiddenMarks hidden(*this, HiddenMarks::CircleAndTicks);
    const double h = PickerBoxes::value(m_controls.txtH);
    const double s = PickerBoxes::value(m_controls.txtS);
    const double b = PickerBoxes::value(m_controls.txtB);

    switch (mode()) {
    case kHueMode: {
        m_state.StripMarkerY = toFloat((360 - h) * 255 / 360 + StripRect.top);
        m_state.FieldMarkerX = roundToInt(s * 255 / 100 + FieldRect.left);
        m_state.FieldMarkerY = roundToInt(FieldRect.bottom - b * 255 / 100);
        m_surface.DrawHueStrip();
        const Channels16 hue = modColorBox::SplitColor(stripPixel());
        m_surface.DrawHueField(hue.R, hue.G, hue.B);
        break;
    }
    case kSaturationMode: {
        m_state.StripMarkerY = toFloat((100 - s) * 255 / 100 + StripRect.top);
        m_state.FieldMarkerX = roundToInt(h * 255 / 360 + FieldRect.left);
        m_state.FieldMarkerY = roundToInt(FieldRect.bottom - b * 255 / 100);
        m_surface.DrawSaturationField(toFloat(s / 100));
        const Channels16 hue = modColorBox::HSBToRGB({toFloat(h), 100.0f, 100.0f});
        m_surface.DrawSaturationStrip(hue.R, hue.G, hue.B, toFloat(b / 100));
        break;
    }
    case kBrightnessMode: {
        m_state.StripMarkerY = toFloat((100 - b) * 255 / 100 + StripRect.top);
        m_state.FieldMarkerX = roundToInt(h * 255 / 360 + FieldRect.left);
        m_state.FieldMarkerY = roundToInt(FieldRect.bottom - s * 255 / 100);
        m_surface.DrawBrightnessField(toFloat(b / 100));
        const Channels16 full = modColorBox::HSBToRGB({toFloat(h), toFloat(s), 100.0f});
        m_surface.DrawBrightnessStrip(full.R, full.G, full.B);
        break;
    }
    default:
        // No mode: nothing moved; both marks come back where they were.
        break;
    }
}

void PickerController::DrawPicker() {
    invertCircle(m_backBuffer, m_state.FieldMarkerX, m_state.FieldMarkerY, kCircleRadius);
    present();
}

void PickerController::DrawStripMarkers(int row) {
    invertHorizontalLine(m_backBuffer, kRightTickFrom, kRightTickTo, row, kTickWidth);
    invertHorizontalLine(m_backBuffer, kLeftTickFrom, kLeftTickTo, row, kTickWidth);
    present();
}

void PickerController::DrawSelFrame() {
    m_surface.DrawSelFrame();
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
    const bool checked = m_controls.chkWeb->isChecked();
    m_surface.setWebSafeOnly(checked);
    if (m_state.PickerReady) {
        UpdatePicker();
        ProgramSettings::writeIgnoringFailure(ProgramSettings::kWebSafeColors,
                                              ProgramSettings::flagText(checked));
    }
}

void PickerController::cbFullSync_Click() {
    ProgramSettings::writeIgnoringFailure(
        ProgramSettings::kActiveSync,
        ProgramSettings::flagText(m_controls.cbFullSync->isChecked()));
}

void PickerController::mousePress(QMouseEvent* event) {
    m_pointer->mousePress(event);
}

void PickerController::mouseMove(QMouseEvent* event) {
    m_pointer->mouseMove(event);
}

void PickerController::mouseRelease(QMouseEvent* event) {
    m_pointer->mouseRelease(event);
}

int PickerController::mode() const {
    if (m_controls.optH->isChecked())
        return kHueMode;
    if (m_controls.optS->isChecked())
        return kSaturationMode;
    if (m_controls.optB->isChecked())
        return kBrightnessMode;
    return kNoMode;
}

int PickerController::stripRow() const {
    return roundToInt(m_state.StripMarkerY);
}

ColorRef PickerController::stripPixel() const {
    return m_surface.GetPixel(kStripReadX, stripRow());
}

ColorRef PickerController::fieldPixel() const {
    return m_surface.GetPixel(m_state.FieldMarkerX, m_state.FieldMarkerY);
}

void PickerController::writeRgbBoxes(ColorRef color) {
    const Channels16 c = modColorBox::SplitColor(color);
    PickerBoxes::writeNumber(m_controls.txtRed, c.R);
    PickerBoxes::writeNumber(m_controls.txtGreen, c.G);
    PickerBoxes::writeNumber(m_controls.txtBlue, c.B);
}

void PickerController::refreshSelectedColor(ColorRef schemeColor) {
    const platform::RaisedFlag hexSetting(m_host.HexSetting());
    m_host.SetHexText(
        PickerBoxes::hexFromBoxes(m_controls.txtRed, m_controls.txtGreen, m_controls.txtBlue));
    m_host.ShowColorScheme(schemeColor);
}

void PickerController::present() {
    m_controls.surface->update();
}

void PickerController::clearBackBuffer() {
    m_backBuffer.fill(m_controls.surface->palette().color(m_controls.surface->backgroundRole()));
}

} // namespace tinqua::picker
