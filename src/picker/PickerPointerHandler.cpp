// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "PickerPointerHandler.h"

#include "HiddenMarks.h"
#include "PickerBoxes.h"
#include "PickerController.h"
#include "PickerGeometry.h"
#include "color/Rounding.h"
#include "color/modColorBox.h"
#include "platform/IgnoredFailure.h"
#include "platform/PointerConfinement.h"
#include "widgets/SwatchColor.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tinqua::picker {

namespace {

// The strip's pointer region reaches over the right ticks and two rows
// beyond the strip's ends; the left ticks are outside it.
constexpr float kStripRegionLeft = StripRect.left;         // 277
// The region's columns are 277..302 and its rows 8..267, so a press just above or below the strip
// still starts a strip drag.
constexpr float kStripRegionRight = StripRect.right + 11;  // 303, excluded
constexpr float kStripRegionTop = StripRect.top - 2;       // 8
constexpr float kStripRegionBottom = StripRect.bottom + 3; // 268, excluded

// Where the hue-mode field takes its hue from the strip at release.
constexpr int kHueReadX = StripRect.left + 3;

// Both ends are inclusive; the field ends at column 265 and the strip region starts at 277, so no
// point lies in both.
bool inField(float X, float Y) {
    return X >= FieldRect.left && X <= FieldRect.right && Y >= FieldRect.top &&
           Y <= FieldRect.bottom;
}

bool inStripRegion(float X, float Y) {
    return X >= kStripRegionLeft && X < kStripRegionRight && Y >= kStripRegionTop &&
           Y < kStripRegionBottom;
}

float clampTo(float value, int low, int high) {
    return std::clamp(value, static_cast<float>(low), static_cast<float>(high));
}

// The values a position stands for (floor, so the top and right ends reach the maximum).
double hueFromColumn(int x) {
    // Column 10 gives 0 and column 265 gives 360; column 137 gives floor(127 * 360 / 255) =
    // floor(179.29) = 179.
    return std::floor((x - FieldRect.left) * 360.0 / 255);
}
double percentFromColumn(int x) {
    // Column 265 gives 100; column 137 gives floor(49.8) = 49.
    return std::floor((x - FieldRect.left) * 100.0 / 255);
}
double percentFromRow(double y) {
    // Row 10 gives 100 and row 265 gives 0; row 137 gives floor(128 * 100 / 255) = 50.
    return std::floor((FieldRect.bottom - y) * 100 / 255);
}
double hueFromRow(double y) {
    // Row 10 gives 360 and row 265 gives 0, matching the strip that LoadMode's hue mode positions
    // its ticks on.
    return std::floor((FieldRect.bottom - y) * 360 / 255);
}

} // namespace

PickerPointerHandler::PickerPointerHandler(PickerController& picker, const QCursor& dragCursor)
    : picker_(picker), dragCursor_(dragCursor) {}

void PickerPointerHandler::mousePress(QMouseEvent* event) {
    float X = 0;
    float Y = 0;
    clientPosition(event, X, Y);
    platform::ignoreFailure(platform::eventLog(), "a press on the picker",
                            [&] { Form_MouseDown(event->button(), X, Y); });
}

void PickerPointerHandler::mouseMove(QMouseEvent* event) {
    float X = 0;
    float Y = 0;
    clientPosition(event, X, Y);
    platform::ignoreFailure(platform::eventLog(), "a move over the picker",
                            [&] { Form_MouseMove(event->buttons(), X, Y); });
}

void PickerPointerHandler::mouseRelease(QMouseEvent*) {
    // The event is not examined, so a release of any button ends both drags.
    platform::ignoreFailure(platform::eventLog(), "a release on the picker",
                            [&] { Form_MouseUp(); });
}

void PickerPointerHandler::Form_MouseDown(Qt::MouseButton button, float& X, float& Y) {
    if (button != Qt::LeftButton)
        return;
    // A new press means any earlier drag is over, even if its release never came.
    fieldDragging_ = false;
    stripDragging_ = false;
    if (inField(X, Y)) {
        fieldDragging_ = true;
        // The press already moves the circle; confinement starts only with the first move.
        picker_.controls().surface->setCursor(dragCursor_);
        TrackFieldPointer(X, Y);
    }
    if (inStripRegion(X, Y)) {
        stripDragging_ = true;
        // A press at row 8 is tracked as row 10, the strip's top.
        Y = clampTo(Y, StripRect.top, StripRect.bottom);
        TrackStripPointer(Y);
    }
}

void PickerPointerHandler::Form_MouseMove(Qt::MouseButtons buttons, float& X, float& Y) {
    // Moves without the left button held are ignored, which also covers hovering after a release.
    if (!(buttons & Qt::LeftButton))
        return;
    if (fieldDragging_) {
        X = clampTo(X, FieldRect.left, FieldRect.right);
        Y = clampTo(Y, FieldRect.top, FieldRect.bottom);
        // Set anew on every move: from the first move on the pointer stays in the field.
        confineToField();
        TrackFieldPointer(X, Y);
    }
    if (stripDragging_) {
        Y = clampTo(Y, StripRect.top, StripRect.bottom);
        TrackStripPointer(Y);
    }
}

void PickerPointerHandler::Form_MouseUp() {
    // The confinement and the cursor are released whether or not a drag was running.
    platform::PointerConfinement::release();
    fieldDragging_ = false;
    picker_.controls().surface->unsetCursor();

    const bool stripDragged = stripDragging_;
    stripDragging_ = false;
    if (stripDragged) {
        const PickerControls& c = picker_.controls();
        PickerSurface& surface = picker_.surface();
        // The field waited for the release: it is repainted once, for the strip's new value.
        switch (picker_.mode()) {
        case PickerController::kHueMode: {
            {
                // Only the circle is hidden; the ticks stay, since the field repaint does not
                // reach them.
                const HiddenMarks hidden(picker_, HiddenMarks::Circle);
                const Channels16 hue =
                    modColorBox::SplitColor(surface.GetPixel(kHueReadX, picker_.stripRow()));
                surface.DrawHueField(hue.R, hue.G, hue.B);
            }
            // The circle is an outline: its centre shows the field itself.
            const ColorRef color = picker_.fieldPixel();
            picker_.writeRgbBoxes(color);
            widgets::setSwatchColor(c.lblSelColor, color);
            picker_.refreshSelectedColor(color);
            break;
        }
        case PickerController::kSaturationMode: {
            const HiddenMarks hidden(picker_, HiddenMarks::Circle);
            // The saturation that the strip drag wrote into txtS gives the field's new image.
            surface.DrawSaturationField(toFloat(PickerBoxes::value(c.txtS) / 100));
            break;
        }
        case PickerController::kBrightnessMode: {
            const HiddenMarks hidden(picker_, HiddenMarks::Circle);
            surface.DrawBrightnessField(toFloat(PickerBoxes::value(c.txtB) / 100));
            break;
        }
        default:
            break;
        }
    }
    picker_.present();
}

void PickerPointerHandler::TrackFieldPointer(float X, float Y) {
    PickerState& state = picker_.state();
    const PickerControls& c = picker_.controls();
    PickerSurface& surface = picker_.surface();

    {
        // The guard takes the circle off at the old place, and the position changes inside its
        // scope, so the circle returns at the rounded new position.
        const HiddenMarks hidden(picker_, HiddenMarks::Circle);
        state.FieldMarkerX = roundToInt(X);
        state.FieldMarkerY = roundToInt(Y);
    }
    // In hue mode the field pixel is the colour; the other modes replace it once the strip has
    // been repainted.
    ColorRef color = picker_.fieldPixel();
    const int x = state.FieldMarkerX;
    const int y = state.FieldMarkerY;

    switch (picker_.mode()) {
    case PickerController::kSaturationMode: {
        // The values are floored (row 137 writes brightness 50), and the strip is then painted
        // from the box text rather than from the unrounded position.
        PickerBoxes::writeNumber(c.txtB, percentFromRow(y));
        PickerBoxes::writeNumber(c.txtH, hueFromColumn(x));
        const Channels16 hue =
            modColorBox::HSBToRGB({toFloat(PickerBoxes::value(c.txtH)), 100.0f, 100.0f});
        surface.DrawSaturationStrip(hue.R, hue.G, hue.B, toFloat(PickerBoxes::value(c.txtB) / 100));
        // The strip keeps its value at the ticks; the field gave the other two.
        color = picker_.stripPixel();
        break;
    }
    case PickerController::kBrightnessMode: {
        PickerBoxes::writeNumber(c.txtS, percentFromRow(y));
        PickerBoxes::writeNumber(c.txtH, hueFromColumn(x));
        const Channels16 full = modColorBox::HSBToRGB(
            {toFloat(PickerBoxes::value(c.txtH)), toFloat(PickerBoxes::value(c.txtS)), 100.0f});
        surface.DrawBrightnessStrip(full.R, full.G, full.B);
        color = picker_.stripPixel();
        break;
    }
    case PickerController::kHueMode:
        // Hue mode leaves txtH alone, because the strip's position owns the hue.
        PickerBoxes::writeNumber(c.txtS, percentFromColumn(x));
        PickerBoxes::writeNumber(c.txtB, percentFromRow(y));
        break;
    default:
        break;
    }

    // The RGB boxes are written before refreshSelectedColor, which builds the hex text from them.
    showSelectedColor(color);
    picker_.refreshSelectedColor(color);
}

void PickerPointerHandler::TrackStripPointer(float Y) {
    const PickerControls& c = picker_.controls();
    // The first call erases the ticks at the old row, so it must run before StripMarkerY is
    // overwritten; when both rows are the same, the ticks end where they were.
    picker_.DrawStripMarkers(picker_.stripRow());
    picker_.DrawStripMarkers(roundToInt(Y));
    picker_.state().StripMarkerY = Y;
    // This is read at the new row after the ticks have moved; the ticks do not cover column 282.
    const ColorRef color = picker_.stripPixel();

    switch (picker_.mode()) {
    case PickerController::kHueMode:
        // The RGB boxes wait for the release; the swatch previews the hue.
        PickerBoxes::writeNumber(c.txtH, hueFromRow(Y));
        // The S and B boxes are left as they are; the swatch shows the strip's colour mixed with
        // them until the release writes the field's colour.
        ShowHuePreview(roundToInt(PickerBoxes::value(c.txtS)),
                       roundToInt(PickerBoxes::value(c.txtB)));
        break;
    case PickerController::kSaturationMode:
        showSelectedColor(color);
        PickerBoxes::writeNumber(c.txtS, percentFromRow(Y));
        break;
    case PickerController::kBrightnessMode:
        showSelectedColor(color);
        PickerBoxes::writeNumber(c.txtB, percentFromRow(Y));
        break;
    default:
        break;
    }
    // In hue mode the RGB boxes are not rewritten here, so the hex text still shows the earlier
    // colour while the scheme follows the strip's colour at the ticks.
    picker_.refreshSelectedColor(color);
}

void PickerPointerHandler::ShowHuePreview(int s, int b) {
    const Channels16 hue = modColorBox::SplitColor(picker_.stripPixel());
    const auto mix = [s, b](int C) {
        // The channel moves toward white by (100 - s) percent of its distance to 255 and is then
        // scaled by b percent: C = 0, s = 20, b = 50 gives 204, then 102.
        const double toWhite = static_cast<double>((100 - s) * (255 - C)) / 100 + C;
        // The clamp keeps box values outside 0..100 from producing a channel outside 0..255.
        return std::clamp(roundToInt(toWhite * b / 100), 0, 255);
    };
    widgets::setSwatchColor(picker_.controls().lblSelColor,
                            makeColorRef(mix(hue.R), mix(hue.G), mix(hue.B)));
}

void PickerPointerHandler::clientPosition(const QMouseEvent* event, float& X, float& Y) const {
    // scenePosition is exact; position() is rounded to whole pixels by this Qt.
    const QWidget* surface = picker_.controls().surface;
    // The surface's offset in its top-level window turns the window-relative scene position into
    // the surface's own coordinates.
    const QPointF offset = surface->mapTo(surface->window(), QPointF(0, 0));
    const QPointF client = event->scenePosition() - offset;
    // Flooring makes 137.7 into pixel 137, and -0.3, left of the surface, into -1.
    X = static_cast<float>(std::floor(client.x()));
    Y = static_cast<float>(std::floor(client.y()));
}

void PickerPointerHandler::confineToField() {
    QWidget* surface = picker_.controls().surface;
    const QPoint topLeft = surface->mapToGlobal(QPoint(FieldRect.left, FieldRect.top));
    // (266, 266) is the first point outside.
    const QPoint end = surface->mapToGlobal(QPoint(FieldRect.right + 1, FieldRect.bottom + 1));
    // QRect's two-point form includes its bottom-right corner, so one pixel back from the global
    // (266, 266) is the field's last pixel.
    platform::PointerConfinement::confine(QRect(topLeft, end - QPoint(1, 1)), surface);
}

void PickerPointerHandler::showSelectedColor(ColorRef color) {
    picker_.writeRgbBoxes(color);
    widgets::setSwatchColor(picker_.controls().lblSelColor, color);
}

} // namespace tinqua::picker
