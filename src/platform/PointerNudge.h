// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Moving the pointer from the keyboard, one device pixel at a time, so a
// colour can be picked exactly: the arrow keys step by one pixel, with Shift
// by ten.

#include <QPoint>
#include <Qt>

#include <optional>

namespace tinqua::platform {

// The step an arrow key asks for, in device pixels; none for any other key.
std::optional<QPoint> nudgeStep(int key, Qt::KeyboardModifiers modifiers);

// Moves the pointer by a step in device pixels. On X11 the server moves it
// (exact at any scale); elsewhere Qt does where the window system lets a
// program move the pointer. False when the pointer could not be moved.
bool nudgePointer(QPoint deviceStep);

} // namespace tinqua::platform
