// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "platform/PointerNudge.h"

#include <windows.h>

namespace tinqua::platform {

// GetCursorPos and SetCursorPos work in physical pixels in a per-monitor DPI
// aware process, so a step is one device pixel on any monitor; Windows keeps
// the pointer on the screen (and inside a ClipCursor rectangle).
bool nudgePointer(QPoint deviceStep) {
    POINT point{};
    if (!GetCursorPos(&point))
        return false;
    return SetCursorPos(point.x + deviceStep.x(), point.y + deviceStep.y()) != 0;
}

} // namespace tinqua::platform
