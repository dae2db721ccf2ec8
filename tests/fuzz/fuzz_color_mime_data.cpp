// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Colour data from drag and drop and the clipboard on any bytes: Qt's colour
// data ("application/x-color") and texts. A text is taken exactly when it is
// "#" and six ASCII hexadecimal digits with blanks around, and every colour
// taken travels through the program's own data unchanged.
#include "widgets/ColorMimeData.h"

#include <QByteArray>
#include <QMimeData>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The colour of "#rrggbb" with blanks around, red in the low byte.
std::optional<tinqua::ColorRef> strictColor(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.size() != 7 || trimmed[0] != QLatin1Char('#'))
        return std::nullopt;
    int channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        const int high = hexDigit(trimmed[1 + 2 * i]);
        const int low = hexDigit(trimmed[2 + 2 * i]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[i] = high * 16 + low;
    }
    return channels[0] + channels[1] * 256 + channels[2] * 65536;
}

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

// The first byte chooses the form: even, a text; odd, Qt's colour data.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));
    QMimeData mime;
    const bool text = data[0] % 2 == 0;
    if (text)
        mime.setText(QString::fromUtf8(bytes));
    else
        mime.setData("application/x-color", bytes);
    const std::optional<tinqua::ColorRef> color = tinqua::widgets::colorFromMimeData(&mime);
    if (text)
        check(color == strictColor(mime.text()));
    if (color) {
        const std::unique_ptr<QMimeData> again(tinqua::widgets::colorMimeData(*color));
        check(tinqua::widgets::colorFromMimeData(again.get()) == color);
        check(strictColor(again->text()) == color);
    }
    return 0;
}
