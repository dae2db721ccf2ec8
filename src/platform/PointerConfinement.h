// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Keeps the pointer inside a screen rectangle until released, as a field drag
// needs. On X11 the pointer is grabbed with the rectangle as its confinement,
// which also holds against absolute moves and warps; elsewhere the pointer is
// clamped into the rectangle on each call.

#include <QRect>

class QWidget;

namespace tinqua::platform {

class PointerConfinement {
public:
    // Confines the pointer to a rectangle in Qt's global coordinates (the
    // pixels of the rectangle are inside). Pointer events keep going to the
    // window of eventReceiver, wherever the pointer is. Calling it again
    // moves the confinement; call it on every move of a drag to keep it.
    static void confine(const QRect& globalRect, QWidget* eventReceiver);

    // Lets the pointer move over the whole screen again. Harmless when nothing is confined.
    static void release();

    // True while a confinement set by confine() is in force.
    static bool isActive();
};

} // namespace tinqua::platform
