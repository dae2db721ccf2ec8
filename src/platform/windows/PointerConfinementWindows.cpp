// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// ClipCursor holds the pointer inside the rectangle against the mouse and
// against SetCursorPos alike. The drag's events keep reaching its window
// without help: Qt captures the mouse for the window a button was pressed in
// until the release.
#include "platform/PointerConfinement.h"

#include "platform/ScreenCoordinates.h"

#include <windows.h>

namespace tinqua::platform {

namespace {
bool active = false;
}

void PointerConfinement::confine(const QRect& globalRect, QWidget*) {
    const QRect device = toDevicePixels(globalRect.normalized());
    if (device.isEmpty())
        return;
    // RECT's right and bottom edges lie outside it.
    const RECT clip{device.left(), device.top(), device.right() + 1, device.bottom() + 1};
    active = ClipCursor(&clip) != 0;
}

void PointerConfinement::release() {
    if (!active)
        return;
    ClipCursor(nullptr);
    active = false;
}

bool PointerConfinement::isActive() {
    return active;
}

} // namespace tinqua::platform
