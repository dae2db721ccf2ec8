// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "widgets/ColorMimeData.h"

#include "color/HexText.h"
#include "widgets/SwatchColor.h"

#include <QMimeData>

namespace tinqua::widgets {

namespace {

constexpr int kHexDigits = 6;

// The text must be exactly "#" plus six hexadecimal digits after trimming. For example, " #1A2b3C
// " becomes "#1A2b3C" and passes, while "#abc" fails on its length and "123456" fails on the
// missing "#".
std::optional<ColorRef> colorFromText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.size() != kHexDigits + 1 || trimmed.front() != QLatin1Char('#'))
        return std::nullopt;
    const QString digits = trimmed.mid(1);
    // Each of the six characters must be a digit or a to f in either case. A single other
    // character rejects the whole text.
    for (const QChar c : digits) {
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            return std::nullopt;
    }
    // Only the six digits are passed on, without the "#".
    return hexTextToColorRef(digits.toStdU16String());
}

} // namespace

QMimeData* colorMimeData(ColorRef color) {
    // The new object is handed to the caller, who must delete it or give it to the clipboard or a
    // drag.
    auto* data = new QMimeData;
    data->setColorData(toQColor(color));
    // The text form is "#" plus the hex text, so colorFromText can read the same data back.
    data->setText(QLatin1Char('#') + QString::fromStdString(colorRefToHexText(color)));
    return data;
}

std::optional<ColorRef> colorFromMimeData(const QMimeData* data) {
    if (!data)
        return std::nullopt;
    // Qt's colour data is preferred over the text. An invalid QColor falls through to the text
    // instead of failing.
    if (data->hasColor()) {
        const QColor color = qvariant_cast<QColor>(data->colorData());
        if (color.isValid())
            return toColorRef(color);
    }
    if (data->hasText())
        return colorFromText(data->text());
    return std::nullopt;
}

} // namespace tinqua::widgets
