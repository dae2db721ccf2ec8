// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// "tinqua --pick": one colour from the screen printed on standard output,
// for scripts and key bindings. No main window, no settings, no history.
// Asked to (--copy: the desktop entry's action, where nobody reads the
// output), the colour also goes on the clipboard, where it stays after the
// program ends, and a desktop notification names it.

#include "color/ColorFormats.h"

#include <QString>

namespace tinqua {

// Exit statuses of the pick.
enum PickExit { PickedColour = 0, NothingPicked = 1, PickImpossible = 3 };

// Before the window system starts: true when one is named in the
// environment (DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM); otherwise says so
// on standard error, since Qt would end the program without a display.
bool windowSystemForPick();

// Runs the pick in the running application's event loop; prints the colour
// and a line break on a pick (copy: also to the clipboard and a
// notification; display: Qt's -display option, for the clipboard's keeper),
// the reason on standard error when no pick is possible. Answers the exit
// status.
int runPickCommand(const ColorFormats::Output& format, bool copy, const QString& display = {});

} // namespace tinqua
