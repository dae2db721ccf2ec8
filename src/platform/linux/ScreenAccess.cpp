// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "platform/linux/ScreenAccess.h"

namespace tinqua::platform {

ScreenAccess chooseScreenAccess(const ScreenAccessFacts& facts) {
    if (facts.platformName.startsWith(QLatin1String("wayland")))
        return ScreenAccess::PortalPick;
    if (facts.platformName != QLatin1String("xcb"))
        return ScreenAccess::QtGrabs;
    // XWayland answers reads of its root window with errors or black, and
    // reports stale pointer positions over Wayland windows.
    if (facts.waylandDisplaySet)
        return ScreenAccess::PortalPick;
    // Qt's grabs on its own X11 connection are exact too.
    if (!facts.x11Display)
        return ScreenAccess::QtGrabs;
    return facts.rootReadable ? ScreenAccess::X11Reads : ScreenAccess::PortalPick;
}

QString describeScreenAccess(ScreenAccess access, const ScreenAccessFacts& facts) {
    switch (access) {
    case ScreenAccess::X11Reads:
        return QStringLiteral("X11 root window reads");
    case ScreenAccess::QtGrabs:
        return QStringLiteral("Qt screen grabs (platform %1)").arg(facts.platformName);
    case ScreenAccess::PortalPick:
        break;
    }
    QString reason;
    if (facts.platformName != QLatin1String("xcb"))
        reason = QStringLiteral("platform ") + facts.platformName;
    else if (facts.waylandDisplaySet)
        reason = QStringLiteral("X11 on a Wayland session");
    else
        reason = QStringLiteral("the X11 root window cannot be read");
    return QStringLiteral("the desktop portal's color picker (%1)").arg(reason);
}

} // namespace tinqua::platform
