// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ZoomView.h"

#include <QPainter>

namespace tinqua::sampling {

ZoomView::ZoomView(QWidget* parent) : QWidget(parent) {
    // Tells Qt that paintEvent covers every pixel, so no background is erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ZoomView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), image_);
}

void ZoomView::resizeEvent(QResizeEvent*) {
    fitImage();
}

void ZoomView::fitImage() {
    // An unchanged size keeps the drawn picture; a new size replaces it with a cleared image.
    if (image_.size() == size())
        return;
    QImage resized(size(), QImage::Format_RGB32);
    resized.fill(palette().color(QPalette::Window));
    image_ = resized;
}

} // namespace tinqua::sampling
