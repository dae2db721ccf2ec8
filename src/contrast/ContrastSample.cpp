// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ContrastSample.h"

#include "widgets/SwatchColor.h"

#include <QPainter>

namespace tinqua::contrast {
namespace {
// Large text as the guidelines count it: 18 points, or 14 points bold.
constexpr int kLargePoints = 18;
} // namespace

ContrastSample::ContrastSample(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Text sample"));
}

void ContrastSample::setColors(ColorRef foreground, ColorRef background) {
    foreground_ = foreground;
    background_ = background;
    // update() only schedules a repaint, so several colour changes in a row are painted together.
    update();
}

QSize ContrastSample::sizeHint() const {
    QFont large = font();
    large.setPointSize(kLargePoints);
    // The height leaves room for one line in the widget's font and one at the large size, plus
    // padding.
    return {280, fontMetrics().height() + QFontMetrics(large).height() + 16};
}

void ContrastSample::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), widgets::toQColor(background_));
    painter.setPen(widgets::toQColor(foreground_));
    const QRect inner = rect().adjusted(8, 4, -8, -4);
    const int normalHeight = fontMetrics().height();
    // The first rectangle is the top normalHeight pixels of the inner area; the large line starts
    // below it and takes the rest. The font changes only after the first line is drawn, so the
    // normal line uses the widget's own font.
    painter.drawText(inner.adjusted(0, 0, 0, -(inner.height() - normalHeight)),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("Normal text: the quick brown fox"));
    QFont large = font();
    large.setPointSize(kLargePoints);
    painter.setFont(large);
    painter.drawText(inner.adjusted(0, normalHeight, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     tr("Large text"));
}

} // namespace tinqua::contrast
