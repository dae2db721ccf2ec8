// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The colour field picker on the main window: its mode (the option buttons
// optH, optS, optB), its marks, the web-colours check box, the repaints from
// the selected colour and from the HSB boxes, and (through
// PickerPointerHandler) the pointer on field and strip.
//
// The window keeps a QImage back buffer, draws it in paintEvent and forwards
// its mouse events to mousePress/mouseMove/mouseRelease. Presenting is the
// window's update().

#include "PickerControls.h"
#include "PickerState.h"
#include "PickerSurface.h"
#include "color/ColorRef.h"

#include <QObject>

#include <cstdint>
#include <memory>

class QCursor;
class QImage;
class QMouseEvent;

namespace tinqua::picker {

class PickerHost;
class PickerPointerHandler;

class PickerController : public QObject {
    Q_OBJECT
public:
    static constexpr int kNoMode = -1;
    static constexpr int kHueMode = 0;
    static constexpr int kSaturationMode = 1;
    static constexpr int kBrightnessMode = 2;

    // Radius of the field's circle.
    static constexpr int kCircleRadius = 5;

    // Connects the option buttons and check boxes. `dragCursor` is shown
    // over the window while the field is dragged (the invisible pointer).
    PickerController(const PickerControls& controls, QImage& backBuffer, PickerHost& host,
                     const QCursor& dragCursor, QObject* parent = nullptr);
    ~PickerController() override;

    // Once, from the window's load: hue mode, painted from the swatch colour.
    void InitPicker();
    // Clears the back buffer and paints the mode from the swatch colour;
    // rewrites the RGB and HSB boxes from it.
    void LoadMode(std::int16_t mode);
    // Moves the marks to the HSB boxes' values and repaints field and strip.
    void UpdatePicker();
    // Toggles the circle at FieldMarkerX, FieldMarkerY.
    void DrawPicker();
    // Toggles the two ticks beside the strip at a row.
    void DrawStripMarkers(int row);
    void DrawSelFrame();

    void optH_Click();
    void optS_Click();
    void optB_Click();
    void chkWeb_Click();
    void cbFullSync_Click();

    // The main window's pointer events on its own surface.
    void mousePress(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void mouseRelease(QMouseEvent* event);

    // The mode of the selected option button, kNoMode when none is selected.
    int mode() const;

    PickerState& state() { return state_; }
    const PickerState& state() const { return state_; }
    PickerSurface& surface() { return surface_; }
    const PickerControls& controls() const { return controls_; }
    PickerHost& host() { return host_; }
    PickerPointerHandler& pointer() { return *pointer_; }

    // round(StripMarkerY), the row the ticks are drawn at.
    int stripRow() const;
    // The strip's colour at the ticks (282, round(StripMarkerY)).
    ColorRef stripPixel() const;
    // The field's colour at the circle's centre.
    ColorRef fieldPixel() const;

    // Writes the colour's channels into txtRed, txtGreen, txtBlue.
    void writeRgbBoxes(ColorRef color);
    // Hex box and caption from the RGB boxes (the colour is applied
    // already), then the scheme swatches for `schemeColor`.
    void refreshSelectedColor(ColorRef schemeColor);

    // Shows the back buffer's new state (the window's update()).
    void present();

private:
    void clearBackBuffer();
    void connectControls();

    PickerControls controls_;
    QImage& backBuffer_;
    PickerHost& host_;
    PickerSurface surface_;
    PickerState state_;
    std::unique_ptr<PickerPointerHandler> pointer_;
};

} // namespace tinqua::picker
