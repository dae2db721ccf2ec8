// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "SwatchContrastTip.h"

#include "color/ContrastRatio.h"
#include "platform/SwatchColor.h"

#include <QEvent>
#include <QWidget>

namespace tinqua {

SwatchContrastTip::SwatchContrastTip(QWidget* swatch) : QObject(swatch), swatch_(swatch) {
    // Every writer of the swatch's colour sets its palette; the palette
    // change is the one place they all pass.
    swatch_->installEventFilter(this);
    update();
}

bool SwatchContrastTip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == swatch_ && event->type() == QEvent::PaletteChange)
        update();
    return QObject::eventFilter(watched, event);
}

void SwatchContrastTip::update() {
    swatch_->setToolTip(
        QString::fromStdString(ContrastRatio::contrastSummary(platform::swatchColor(swatch_))));
}

} // namespace tinqua
