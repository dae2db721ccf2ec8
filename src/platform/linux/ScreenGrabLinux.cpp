// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "platform/ScreenGrab.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace tinqua::platform {

namespace {

// The cross-hair of the X cursor font and its mask.
constexpr std::uint16_t kCrosshairGlyph = 34;

// Set only once both the pointer and the keyboard grab have succeeded, so release() does nothing
// when no grab is held.
bool grabbed = false;
// Made on the first grab and kept until release() frees it; the next grab then makes a new one.
xcb_cursor_t crosshair = XCB_NONE;

// Qt's own xcb connection; null without a QGuiApplication or off X11, which makes grab() fail.
xcb_connection_t* connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The mask is the glyph after the cross-hair. The foreground is black (0,0,0) and the background
// white.
xcb_cursor_t crosshairCursor(xcb_connection_t* c) {
    if (crosshair != XCB_NONE)
        return crosshair;
    const xcb_font_t font = xcb_generate_id(c);
    static const char kFontName[] = "cursor";
    // The length given leaves out the string's terminating null.
    xcb_open_font(c, font, sizeof kFontName - 1, kFontName);
    crosshair = xcb_generate_id(c);
    xcb_create_glyph_cursor(c, crosshair, font, font, kCrosshairGlyph, kCrosshairGlyph + 1, 0, 0, 0,
                            0xffff, 0xffff, 0xffff);
    xcb_close_font(c, font);
    return crosshair;
}

bool grabPointer(xcb_connection_t* c, xcb_window_t window) {
    // owner_events off: every event goes to the receiver, also over the
    // program's other windows (the magnifier).
    const std::uint16_t events =
        XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION;
    // XCB_NONE as confine_to leaves the pointer free to move over the whole screen.
    const xcb_grab_pointer_cookie_t cookie =
        xcb_grab_pointer(c, 0, window, events, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE,
                         crosshairCursor(c), XCB_CURRENT_TIME);
    // Waits for the server's answer. An error gives a null reply, which counts as a failure;
    // freeing null does nothing.
    xcb_grab_pointer_reply_t* reply = xcb_grab_pointer_reply(c, cookie, nullptr);
    const bool ok = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    return ok;
}

bool grabKeyboard(xcb_connection_t* c, xcb_window_t window) {
    const xcb_grab_keyboard_cookie_t cookie =
        xcb_grab_keyboard(c, 0, window, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(c, cookie, nullptr);
    const bool ok = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    return ok;
}

} // namespace

// The pointer is grabbed first. If the keyboard grab then fails, the pointer is let go again, so
// no half grab stays behind.
bool ScreenGrab::grab(QWidget* receiver) {
    xcb_connection_t* c = connection();
    if (!c || !receiver)
        return false;
    // The top-level window of the receiver; null while it has no native window.
    const QWindow* window = receiver->window()->windowHandle();
    if (!window)
        return false;
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (!grabPointer(c, id))
        return false;
    if (!grabKeyboard(c, id)) {
        xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
        // No reply is awaited after the ungrab, so without a flush the request would wait in the
        // buffer.
        xcb_flush(c);
        return false;
    }
    grabbed = true;
    return true;
}

// Lets go of the keyboard and the pointer and frees the cursor, then flushes, since none of these
// requests waits for a reply.
void ScreenGrab::release() {
    xcb_connection_t* c = connection();
    if (!grabbed || !c)
        return;
    xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    if (crosshair != XCB_NONE) {
        xcb_free_cursor(c, crosshair);
        crosshair = XCB_NONE;
    }
    xcb_flush(c);
    grabbed = false;
}

// Reports only the flag; the server is not asked.
bool ScreenGrab::isActive() {
    return grabbed;
}

} // namespace tinqua::platform
