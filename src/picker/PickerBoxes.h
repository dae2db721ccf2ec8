// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// How the picker reads and writes the main window's number boxes.

#include "color/ColorRef.h"

#include <QString>

class QLineEdit;

namespace tinqua::picker::PickerBoxes {

// The box's numeric value: its leading number, 0 when there is none.
double value(const QLineEdit* box);

// Writes a whole number as decimal text (the box's change handling runs).
void writeNumber(QLineEdit* box, double wholeNumber);

// The three boxes' values as 32-bit integers packed into a ColorRef (each held
// to 0..255), the way the selected colour is read back from the RGB boxes.
ColorRef rgbFromBoxes(const QLineEdit* red, const QLineEdit* green, const QLineEdit* blue);

// The lower-case RRGGBB text of the three boxes' values, as written into the hex box.
QString hexFromBoxes(const QLineEdit* red, const QLineEdit* green, const QLineEdit* blue);

} // namespace tinqua::picker::PickerBoxes
