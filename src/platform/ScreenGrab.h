// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Takes the whole pointer and keyboard for one window of the program, as a
// pick anywhere on the screen needs: every press, move and key goes to that
// window wherever the pointer is, other programs see none of them, and the
// pointer shows a cross-hair. X11 only.

class QWidget;

namespace tinqua::platform {

class ScreenGrab {
public:
    // Grabs pointer and keyboard for the window of receiver, which must be
    // shown. False, and nothing held, when the window system refuses (another
    // program holds a grab, the window is not mapped yet) or is not X11.
    static bool grab(QWidget* receiver);

    // Gives pointer and keyboard back. Harmless when nothing is held.
    static void release();

    static bool isActive();
};

} // namespace tinqua::platform
