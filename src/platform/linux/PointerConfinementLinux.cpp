// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "platform/PointerConfinement.h"

#include "platform/ScreenCoordinates.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

namespace tinqua::platform {

namespace {

struct State {
    bool active = false;
    QRect device;               // the confinement in device pixels
    xcb_window_t confineTo = 0; // the window the grab confines the pointer to
    QRect confineGeometry;
    bool grabbed = false;
};
State state;

QNativeInterface::QX11Application* x11() {
    return qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
}

xcb_window_t rootWindow(QNativeInterface::QX11Application* app) {
    Display* display = app->display();
    return display ? static_cast<xcb_window_t>(DefaultRootWindow(display)) : 0;
}

// An input-only window exactly covering the rectangle, kept below every
// other window: a grab may only confine to a mapped window, and lying at the
// bottom it neither takes the pointer's shape nor hides anything.
void placeConfineWindow(xcb_connection_t* connection, xcb_window_t root, const QRect& rect) {
    if (state.confineTo == 0) {
        state.confineTo = xcb_generate_id(connection);
        const std::uint32_t overrideRedirect = 1;
        xcb_create_window(connection, 0, state.confineTo, root, static_cast<std::int16_t>(rect.x()),
                          static_cast<std::int16_t>(rect.y()),
                          static_cast<std::uint16_t>(rect.width()),
                          static_cast<std::uint16_t>(rect.height()), 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
        const std::uint32_t below = XCB_STACK_MODE_BELOW;
        xcb_configure_window(connection, state.confineTo, XCB_CONFIG_WINDOW_STACK_MODE, &below);
        xcb_map_window(connection, state.confineTo);
    } else if (rect != state.confineGeometry) {
        const std::uint32_t values[] = {
            static_cast<std::uint32_t>(rect.x()), static_cast<std::uint32_t>(rect.y()),
            static_cast<std::uint32_t>(rect.width()), static_cast<std::uint32_t>(rect.height())};
        xcb_configure_window(connection, state.confineTo,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT,
                             values);
    }
    state.confineGeometry = rect;
}

bool grabOnX11(const QRect& device, QWidget* eventReceiver) {
    QNativeInterface::QX11Application* app = x11();
    if (!app || !app->connection() || !eventReceiver)
        return false;
    QWindow* window = eventReceiver->window()->windowHandle();
    if (!window)
        return false;
    xcb_connection_t* connection = app->connection();
    const xcb_window_t root = rootWindow(app);
    if (root == 0)
        return false;
    placeConfineWindow(connection, root, device);
    // owner_events off: every pointer event goes to the receiver's window,
    // which is also what keeps the drag's events flowing outside it.
    const std::uint16_t events = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                 XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_ENTER_WINDOW |
                                 XCB_EVENT_MASK_LEAVE_WINDOW;
    auto grab = [&] {
        xcb_grab_pointer_cookie_t cookie = xcb_grab_pointer(
            connection, 0, static_cast<xcb_window_t>(window->winId()), events, XCB_GRAB_MODE_ASYNC,
            XCB_GRAB_MODE_ASYNC, state.confineTo, XCB_NONE, XCB_CURRENT_TIME);
        xcb_grab_pointer_reply_t* reply = xcb_grab_pointer_reply(connection, cookie, nullptr);
        const int status = reply ? reply->status : -1;
        std::free(reply);
        return status;
    };
    int status = grab();
    if (status == XCB_GRAB_STATUS_ALREADY_GRABBED) {
        // The press that started the drag left an implicit grab of the
        // input extension, which a core grab cannot take over; it is ours,
        // so end it and grab again.
        xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
        status = grab();
    }
    const bool ok = status == XCB_GRAB_STATUS_SUCCESS;
    return ok;
}

void dropConfineWindow() {
    QNativeInterface::QX11Application* app = x11();
    if (state.confineTo != 0 && app && app->connection()) {
        xcb_destroy_window(app->connection(), state.confineTo);
        xcb_flush(app->connection());
    }
    state.confineTo = 0;
    state.confineGeometry = QRect();
}

// Wayland lets no client move the pointer; there the drag's own clamping of
// the positions it uses is all the confinement there is.
bool pointerMovable() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Without a grab: put the pointer back inside when it has left.
void clampPointer(const QRect& device) {
    if (!pointerMovable())
        return;
    const QPoint pointer = toDevicePixels(QCursor::pos());
    const QPoint clamped(std::clamp(pointer.x(), device.left(), device.right()),
                         std::clamp(pointer.y(), device.top(), device.bottom()));
    if (clamped != pointer)
        QCursor::setPos(toLogicalPixels(clamped));
}

} // namespace

void PointerConfinement::confine(const QRect& globalRect, QWidget* eventReceiver) {
    const QRect device = toDevicePixels(globalRect.normalized());
    if (device.isEmpty())
        return;
    state.active = true;
    state.device = device;
    state.grabbed = grabOnX11(device, eventReceiver);
    if (!state.grabbed) {
        dropConfineWindow();
        clampPointer(device);
    }
}

void PointerConfinement::release() {
    if (!state.active)
        return;
    QNativeInterface::QX11Application* app = x11();
    if (state.grabbed && app && app->connection())
        xcb_ungrab_pointer(app->connection(), XCB_CURRENT_TIME);
    dropConfineWindow();
    state = State();
}

bool PointerConfinement::isActive() {
    return state.active;
}

} // namespace tinqua::platform
