// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "PickerArea.h"

#include "PickerBoxes.h"
#include "PickerController.h"
#include "PickerGeometry.h"
#include "PickerPointerHandler.h"
#include "platform/IgnoredFailure.h"
#include "platform/PointerNudge.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace tinqua::picker {

namespace {

// Where a press on the strip lands: inside its pointer region.
constexpr int kStripPressX = StripRect.left + 3;

QString number(const QLineEdit* box) {
    // QString::number writes the shortest form, so a value of 40.0 reads as "40".
    return QString::number(PickerBoxes::value(box));
}

} // namespace

PickerArea::PickerArea(Kind kind, PickerController& picker)
    : QWidget(picker.controls().surface), kind_(kind), picker_(picker) {
    setObjectName(kind == Field ? "picField" : "picStrip");
    // The window paints the picker and takes its pointer events.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // Focus comes only from Tab, since pointer events pass through to the window.
    setFocusPolicy(Qt::TabFocus);
    // The field's width and height both include their edge pixels. The strip's height does too,
    // but its width leaves out the StripRect.right column.
    if (kind == Field)
        setGeometry(FieldRect.left, FieldRect.top, FieldRect.right - FieldRect.left + 1,
                    FieldRect.bottom - FieldRect.top + 1);
    else
        setGeometry(StripRect.left, StripRect.top, StripRect.right - StripRect.left,
                    StripRect.bottom - StripRect.top + 1);

    const PickerControls& c = picker.controls();
    // textChanged also fires when code rewrites a box, so values set through the RGB or hex path
    // are announced too.
    for (QLineEdit* box : {c.txtH, c.txtS, c.txtB})
        connect(box, &QLineEdit::textChanged, this, &PickerArea::announceValues);
    for (QRadioButton* option : {c.optH, c.optS, c.optB})
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                announceName();
        });
}

QString PickerArea::areaName() const {
    switch (picker_.mode()) {
    case PickerController::kHueMode:
        return kind_ == Field ? tr("Saturation and brightness field") : tr("Hue strip");
    case PickerController::kSaturationMode:
        return kind_ == Field ? tr("Hue and brightness field") : tr("Saturation strip");
    case PickerController::kBrightnessMode:
        return kind_ == Field ? tr("Hue and saturation field") : tr("Brightness strip");
    default:
        return kind_ == Field ? tr("Color field") : tr("Color strip");
    }
}

QString PickerArea::valueText() const {
    const PickerControls& c = picker_.controls();
    // All three boxes are read each time; the mode picks which of them go into the text.
    const QString hue = number(c.txtH);
    const QString saturation = number(c.txtS);
    const QString brightness = number(c.txtB);
    // Whole phrases: a language may write the second word capitalised.
    switch (picker_.mode()) {
    case PickerController::kHueMode:
        return kind_ == Field ? tr("Saturation %1, brightness %2").arg(saturation, brightness)
                              : tr("Hue %1").arg(hue);
    case PickerController::kSaturationMode:
        return kind_ == Field ? tr("Hue %1, brightness %2").arg(hue, brightness)
                              : tr("Saturation %1").arg(saturation);
    case PickerController::kBrightnessMode:
        return kind_ == Field ? tr("Hue %1, saturation %2").arg(hue, saturation)
                              : tr("Brightness %1").arg(brightness);
    default:
        // An unknown mode gives an empty description.
        return {};
    }
}

// This is the number reported in the strip's value-change event, in the range given by
// stripMaximum.
double PickerArea::stripValue() const {
    const PickerControls& c = picker_.controls();
    switch (picker_.mode()) {
    case PickerController::kHueMode:
        return PickerBoxes::value(c.txtH);
    case PickerController::kSaturationMode:
        return PickerBoxes::value(c.txtS);
    case PickerController::kBrightnessMode:
        return PickerBoxes::value(c.txtB);
    default:
        return 0;
    }
}

int PickerArea::stripMaximum() const {
    return picker_.mode() == PickerController::kHueMode ? 360 : 100;
}

void PickerArea::setStripValue(double value) {
    if (kind_ != Strip || !std::isfinite(value))
        return;
    const int maximum = stripMaximum();
    // Clamping keeps the computed row between FieldRect.top and FieldRect.bottom.
    value = std::clamp(value, 0.0, static_cast<double>(maximum));
    // The row whose value (floor of the inverse) is the one asked for.
    const int span = FieldRect.bottom - FieldRect.top;
    // For example, with a span of 255 and hue 180, ceil(180 * 255 / 360) = ceil(127.5) = 128, so
    // the press lands at row bottom - 128.
    const int row = FieldRect.bottom - static_cast<int>(std::ceil(value * span / maximum));
    // Going through the pointer path sets the strip exactly as a click on that row would.
    pressAt(kStripPressX, static_cast<float>(row));
}

bool PickerArea::step(int dx, int dy) {
    const PickerState& state = picker_.state();
    if (kind_ == Field) {
        // The marker moves by dx and dy but stays inside the field.
        const int x = std::clamp(state.FieldMarkerX + dx, FieldRect.left, FieldRect.right);
        const int y = std::clamp(state.FieldMarkerY + dy, FieldRect.top, FieldRect.bottom);
        // At an edge the clamp keeps the marker where it is; no press is sent and the step reports
        // false.
        if (x == state.FieldMarkerX && y == state.FieldMarkerY)
            return false;
        pressAt(static_cast<float>(x), static_cast<float>(y));
        return true;
    }
    // The strip ignores dx; only its row moves.
    const int row = picker_.stripRow();
    const int y = std::clamp(row + dy, StripRect.top, StripRect.bottom);
    if (y == row)
        return false;
    pressAt(kStripPressX, static_cast<float>(y));
    return true;
}

void PickerArea::pressAt(float X, float Y) {
    // The pointer's own path: a press at the new place and its release.
    PickerPointerHandler& pointer = picker_.pointer();
    platform::ignoreFailure(platform::eventLog(), "a keyboard step on the picker", [&] {
        // The release follows the press in the same call, so no press is left open after a key
        // step.
        pointer.Form_MouseDown(Qt::LeftButton, X, Y);
        pointer.Form_MouseUp();
    });
}

void PickerArea::keyPressEvent(QKeyEvent* event) {
    const auto nudge = platform::nudgeStep(event->key(), event->modifiers());
    // The strip has one direction: left and right are for the focus chain.
    if (!nudge || (kind_ == Strip && nudge->y() == 0)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The field takes both axes and the strip only the vertical. The key is accepted even when the
    // marker already sits at an edge, so the parent never sees it.
    step(kind_ == Field ? nudge->x() : 0, nudge->y());
    event->accept();
}

void PickerArea::announceValues() {
    // Nothing is built or sent while no accessibility client is active.
    if (!QAccessible::isActive())
        return;
    if (kind_ == Strip) {
        // Only the strip reports a numeric value; the field has just its description.
        QAccessibleValueChangeEvent event(this, stripValue());
        QAccessible::updateAccessibility(&event);
    }
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void PickerArea::announceName() {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    // The name changes with the mode, so the values that belong to the new mode are announced
    // right after it.
    announceValues();
}

} // namespace tinqua::picker
