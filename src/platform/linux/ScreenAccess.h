// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// How the program gets at screen colours, decided once at the first need.

#include <QString>

namespace tinqua::platform {

enum class ScreenAccess {
    X11Reads,  // exact reads of the X11 root window
    QtGrabs,   // Qt's screen grabs (platforms without X11, such as offscreen)
    PortalPick // the desktop portal's own picker: Wayland, where no read sees the screen
};

struct ScreenAccessFacts {
    QString platformName;           // QGuiApplication::platformName()
    bool waylandDisplaySet = false; // WAYLAND_DISPLAY in the environment
    bool x11Display = false;        // an Xlib display is at hand
    bool rootReadable = false;      // a read of the X11 root window succeeded
};

ScreenAccess chooseScreenAccess(const ScreenAccessFacts& facts);

// A short text naming the choice and its reason, for the log.
QString describeScreenAccess(ScreenAccess access, const ScreenAccessFacts& facts);

} // namespace tinqua::platform
