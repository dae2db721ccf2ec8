// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// What the user types into the hue, saturation and brightness boxes (txtH,
// txtS, txtB). A typed value moves the picker's marks to where it stands,
// repaints the part of the picker that depends on it and takes the new
// colour from the painted picker: the pixel under the circle or at the ticks.

#include "color/ColorRef.h"

#include <QObject>

class QLineEdit;

namespace tinqua::widgets {
class ValidatedBoxes;
}

namespace tinqua::picker {

class PickerController;

class HsbBoxHandler : public QObject {
    Q_OBJECT
public:
    // Installs itself as event filter of the three boxes.
    explicit HsbBoxHandler(PickerController& picker, QObject* parent = nullptr);

    // The colour under the circle becomes the selected colour (swatch and RGB boxes).
    void ReadFieldColor();

    // Key release in a box: its text goes to its routine; an empty or
    // non-numeric text, or a failing routine, shows the box's message.
    void keyReleased(QLineEdit* box);
    // Focus leaving a box: a text that is not a whole number in range shows
    // the message and takes the focus back; a valid one is rewritten plainly (007 -> 7).
    bool validate(QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Box { Hue, Saturation, Brightness };

    // Applies a box's value in the current mode; a value that is not a whole
    // number in the box's range shows the box's message, resets the box to 0
    // and applies 0. Raises when another box's text is needed and is not a number.
    void applyValue(Box box, float value);
    void applyInMode(Box box, double value);
    void applyHue(double h);
    void applySaturation(double s);
    void applyBrightness(double b);
    void takeSaturationStripColor();
    void takeFieldColorForBrightnessStrip();
    void takeColor(ColorRef color);

    QLineEdit* boxFor(Box box) const;
    static int maximumFor(Box box);
    static QString messageFor(Box box);
    bool boxOf(QObject* watched, Box& box) const;
    void showMessage(Box box);

    PickerController& picker_;
    widgets::ValidatedBoxes* validation_;
};

} // namespace tinqua::picker
