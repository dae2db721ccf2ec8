// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// A pointer that shows nothing, for drags that draw their own mark.

#include <QCursor>

namespace tinqua::widgets {

// A blank 32 x 32 bitmap pointer; Qt's blank pointer on Wayland, where this
// Qt cannot make a pointer from a bitmap (it fails to map an empty buffer).
QCursor invisiblePointer();

} // namespace tinqua::widgets
