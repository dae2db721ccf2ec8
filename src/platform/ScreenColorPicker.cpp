#include "ScreenColorPicker.h"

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
    return QStringLiteral(
        "Picking screen colours needs the desktop portal (xdg-desktop-portal) with a backend for "
        "your desktop, such as xdg-desktop-portal-gnome or xdg-desktop-portal-kde.");
}

} // namespace tinqua::platform
