// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "PickerBoxes.h"

#include "color/NumberText.h"
#include "color/Rounding.h"
#include "color/mdlColor.h"

#include <QLineEdit>

#include <algorithm>

namespace tinqua::picker::PickerBoxes {

// The box's text is handed to leadingNumber as a standard string; nothing here clamps or rounds
// the result.
double value(const QLineEdit* box) {
    return leadingNumber(box->text().toStdString());
}

void writeNumber(QLineEdit* box, double wholeNumber) {
    // The cast truncates toward zero, so 12.9 is written as "12"; callers pass values they have
    // already floored or rounded.
    box->setText(QString::number(static_cast<qint64>(wholeNumber)));
}

ColorRef rgbFromBoxes(const QLineEdit* red, const QLineEdit* green, const QLineEdit* blue) {
    // RGB() takes channels above 255 as 255; the picker only writes 0..255.
    const auto channel = [](const QLineEdit* box) {
        // A box showing 300 gives 255, and one showing -4 gives 0.
        return std::clamp(toInt32(value(box)), 0, 255);
    };
    return makeColorRef(channel(red), channel(green), channel(blue));
}

QString hexFromBoxes(const QLineEdit* red, const QLineEdit* green, const QLineEdit* blue) {
    // Unlike rgbFromBoxes, the values go to RGBToHex without being held to 0..255; only the case
    // of the returned text is changed.
    const std::string hex =
        mdlColor::RGBToHex(toInt32(value(red)), toInt32(value(green)), toInt32(value(blue)));
    return QString::fromStdString(hex).toLower();
}

} // namespace tinqua::picker::PickerBoxes
