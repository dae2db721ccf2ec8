// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// On Windows a program can hold the pointer (SetCapture, through Qt so that
// Qt knows the capture is not its own automatic one) but not the keyboard:
// keys reach the grabbing window only while it is the active window, so it
// is brought to the front. The pointer shows a cross-hair while held.
#include "platform/ScreenGrab.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <windows.h>

namespace tinqua::platform {

namespace {
QPointer<QWindow> holder;
bool crosshairShown = false;
} // namespace

bool ScreenGrab::grab(QWidget* receiver) {
    if (!receiver)
        return false;
    QWindow* window = receiver->window()->windowHandle();
    if (!window || !window->isVisible())
        return false;
    if (holder == window)
        return true;
    release();
    const auto hwnd = reinterpret_cast<HWND>(window->winId());
    if (!window->setMouseGrabEnabled(true) || GetCapture() != hwnd) {
        window->setMouseGrabEnabled(false);
        return false;
    }
    SetForegroundWindow(hwnd);
    window->setKeyboardGrabEnabled(true);
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    crosshairShown = true;
    holder = window;
    return true;
}

void ScreenGrab::release() {
    if (holder) {
        holder->setKeyboardGrabEnabled(false);
        holder->setMouseGrabEnabled(false);
    }
    holder = nullptr;
    if (crosshairShown) {
        QGuiApplication::restoreOverrideCursor();
        crosshairShown = false;
    }
}

bool ScreenGrab::isActive() {
    return holder != nullptr;
}

} // namespace tinqua::platform
