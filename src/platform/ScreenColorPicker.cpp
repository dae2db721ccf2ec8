// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ScreenColorPicker.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

namespace tinqua::platform {

QString parentWindowHandle(const QWidget* window) {
    // A Wayland parent needs an exported surface handle; without one the
    // desktop simply shows its picker unparented.
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return QString();
    return QStringLiteral("x11:%1").arg(window->window()->winId(), 0, 16);
}

QString noPortalText() {
    // The portal offers its screen picker only with a backend for the
    // desktop; wlroots' own backend lacks the access dialogs the portal
    // also wants, which the GTK backend brings.
    return QCoreApplication::translate(
        "tinqua::platform::ScreenColorPicker",
        "Picking screen colors needs the desktop portal (xdg-desktop-portal) with the backend "
        "for your desktop: xdg-desktop-portal-gnome on GNOME, xdg-desktop-portal-kde on KDE "
        "Plasma, or xdg-desktop-portal-wlr together with xdg-desktop-portal-gtk on wlroots "
        "desktops such as sway.");
}

} // namespace tinqua::platform
