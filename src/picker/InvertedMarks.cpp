// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "InvertedMarks.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace tinqua::picker {

namespace {

// XOR with white turns each channel c into 255 - c and keeps RGB32 opaque;
// without antialiasing every pixel is hit once, so a second pass restores it.
void prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
}

} // namespace

void invertCircle(QImage& target, int centreX, int centreY, int radius) {
    QPainter painter(&target);
    prepare(painter);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPoint(centreX, centreY), radius, radius);
}

void invertHorizontalLine(QImage& target, int x1, int x2, int row, int width) {
    if (width <= 0)
        return;
    QPainter painter(&target);
    prepare(painter);
    const int left = std::min(x1, x2);
    const int right = std::max(x1, x2);
    painter.fillRect(QRect(left, row - width / 2, right - left + 1, width), Qt::white);
}

} // namespace tinqua::picker
