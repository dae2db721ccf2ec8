// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Input on a real X server for the x11 tests: XTest through xdotool, and the
// pointer read back from the server.

#include <QPoint>
#include <QStringList>

namespace tinqua::test {

// Runs xdotool with the arguments; true when it succeeded.
bool xdotool(const QStringList& arguments);

// Moves the real pointer to a global position (XTest, as a user's mouse would).
bool movePointerTo(QPoint global);

// Where the server has the pointer, in device pixels.
QPoint pointer();

} // namespace tinqua::test
