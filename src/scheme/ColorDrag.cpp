#include "ColorDrag.h"

#include "SwatchColor.h"
#include "color/HexText.h"

#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace tinqua::scheme {

namespace {

constexpr int kHexDigits = 6;

QPixmap dragPicture(ColorRef color) {
    QPixmap picture(24, 16);
    picture.fill(toQColor(color));
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}

std::optional<ColorRef> colorFromText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.size() != kHexDigits + 1 || trimmed.front() != QLatin1Char('#'))
        return std::nullopt;
    const QString digits = trimmed.mid(1);
    for (const QChar c : digits) {
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            return std::nullopt;
    }
    return hexTextToColorRef(digits.toStdU16String());
}

} // namespace

QMimeData* colorMimeData(ColorRef color) {
    auto* data = new QMimeData;
    data->setColorData(toQColor(color));
    data->setText(QLatin1Char('#') + QString::fromStdString(colorRefToHexText(color)));
    return data;
}

std::optional<ColorRef> colorFromMimeData(const QMimeData* data) {
    if (!data)
        return std::nullopt;
    if (data->hasColor()) {
        const QColor color = qvariant_cast<QColor>(data->colorData());
        if (color.isValid())
            return toColorRef(color);
    }
    if (data->hasText())
        return colorFromText(data->text());
    return std::nullopt;
}

Qt::DropAction startColorDrag(QWidget* source, ColorRef color) {
    auto* drag = new QDrag(source);
    drag->setMimeData(colorMimeData(color));
    const QPixmap picture = dragPicture(color);
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    return drag->exec(Qt::CopyAction, Qt::CopyAction);
}

} // namespace tinqua::scheme
