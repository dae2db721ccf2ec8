// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "VisionFilter.h"

#include "frmZoom.h"
#include "widgets/ColorVisionNames.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>

#include <optional>

namespace tinqua::sampling {

void filterVision(QImage& image, ColorVision::Deficiency vision) {
    if (vision == ColorVision::Deficiency::None || image.isNull())
        return;
    // The loop below reads every pixel as a 32-bit QRgb, so other formats are converted first and
    // replace the caller's image.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    // The tables are made once per simulation, not per redraw.
    static std::optional<ColorVision::Filter> filter;
    // These statics cache one filter and the deficiency it was built for; asking for a different
    // vision rebuilds the tables.
    static ColorVision::Deficiency filterVision = ColorVision::Deficiency::None;
    if (!filter || filterVision != vision) {
        // Severity 1.0 is the full strength that the header describes.
        filter.emplace(vision, 1.0);
        filterVision = vision;
    }
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = filter->applyArgb(line[x]);
    }
}

VisionKey::VisionKey(std::function<bool()> active, QObject* parent)
    : QObject(parent), active_(std::move(active)) {
    // Installed on the application, this filter sees key events for every object before they reach
    // their targets.
    QCoreApplication::instance()->installEventFilter(this);
}

bool VisionKey::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Only the keypad flag is masked off, so Shift, Ctrl or any other modifier lets the key
    // through, as does active_() returning false.
    if (key->key() != kKey || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
        !active_())
        return QObject::eventFilter(watched, event);
    // The key is the pick's: no box sees the letter.
    if (type == QEvent::KeyPress && !key->isAutoRepeat())
        frmZoom::setVision(widgets::nextVision(frmZoom::Vision));
    // Both press and release are swallowed, and only a press that is not an auto-repeat steps the
    // simulation, so holding V down advances it once.
    return true;
}

} // namespace tinqua::sampling
