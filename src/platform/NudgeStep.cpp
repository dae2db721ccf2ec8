// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The arrow keys' steps: the same on every system (moving the pointer is not).
#include "PointerNudge.h"

namespace tinqua::platform {

std::optional<QPoint> nudgeStep(int key, Qt::KeyboardModifiers modifiers) {
    const int distance = modifiers.testFlag(Qt::ShiftModifier) ? 10 : 1;
    switch (key) {
    case Qt::Key_Left:
        return QPoint(-distance, 0);
    case Qt::Key_Right:
        return QPoint(distance, 0);
    case Qt::Key_Up:
        return QPoint(0, -distance);
    case Qt::Key_Down:
        return QPoint(0, distance);
    default:
        return std::nullopt;
    }
}

} // namespace tinqua::platform
