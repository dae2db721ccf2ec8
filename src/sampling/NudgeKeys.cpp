// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "NudgeKeys.h"

#include "platform/PointerNudge.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace tinqua::sampling {

NudgeKeys::NudgeKeys(std::function<bool()> active, QObject* parent)
    : QObject(parent), active_(std::move(active)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool NudgeKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<const QKeyEvent*>(event);
    const std::optional<QPoint> step = platform::nudgeStep(key->key(), key->modifiers());
    if (!step || !active_())
        return QObject::eventFilter(watched, event);
    // The arrow is the pick's: no box or list sees it, and its release does
    // not end a CTRL that is held with it.
    if (type == QEvent::KeyPress)
        platform::nudgePointer(*step);
    return true;
}

} // namespace tinqua::sampling
