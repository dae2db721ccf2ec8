// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The field or the strip as a control of its own: it takes the keyboard focus
// and tells assistive technology what it stands for and its current values.
// It draws nothing and lets every pointer event through to the window, which
// paints the picker and handles the pointer as before.
//
// An arrow key moves the circle (field) or the ticks (strip) one pixel, ten
// with Shift, as a press at the new place followed by a release would: the
// boxes, the caption, the scheme and the marks follow exactly as for a drag
// of the same distance.

#include <QString>
#include <QWidget>

namespace tinqua::picker {

class PickerController;

class PickerArea : public QWidget {
    Q_OBJECT
public:
    enum Kind { Field, Strip };

    // A transparent child of the picker's surface over the field or the strip.
    PickerArea(Kind kind, PickerController& picker);

    Kind kind() const { return kind_; }

    // What the area stands for in the current mode ("Hue strip").
    QString areaName() const;
    // Its values as the boxes show them ("Saturation 100, brightness 50").
    QString valueText() const;

    // The strip's value and its range in the current mode.
    double stripValue() const;
    int stripMaximum() const;
    // Moves the ticks to the row that stands for value, as a click there would.
    void setStripValue(double value);

    // Moves the circle or the ticks by a step in pixels (x right, y down),
    // held at the area's edges. False when nothing moved.
    bool step(int dx, int dy);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pressAt(float X, float Y);
    void announceValues();
    void announceName();

    Kind kind_;
    PickerController& picker_;
};

} // namespace tinqua::picker
