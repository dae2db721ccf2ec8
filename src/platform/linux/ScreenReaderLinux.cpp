// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The screen reader on Linux: exact X11 reads where they see the screen, the
// desktop portal's picker on Wayland, Qt's grabs on any other platform.
#include "platform/ScreenReader.h"

#include "platform/linux/PortalScreenReader.h"
#include "platform/linux/QtScreenReader.h"
#include "platform/linux/ScreenAccess.h"
#include "platform/linux/X11ScreenReader.h"

#include <QGuiApplication>
#include <QLoggingCategory>

namespace tinqua::platform {

namespace {

Q_LOGGING_CATEGORY(lcScreen, "tinqua.screen", QtWarningMsg)

} // namespace

std::unique_ptr<ScreenReader> systemScreenReader() {
    ScreenAccessFacts facts;
    facts.platformName = QGuiApplication::platformName();
    facts.waylandDisplaySet = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    facts.x11Display = X11ScreenReader::available();
    const bool mayReadX11 =
        facts.platformName == QLatin1String("xcb") && !facts.waylandDisplaySet && facts.x11Display;
    facts.rootReadable = mayReadX11 && X11ScreenReader::rootReadable();
    const ScreenAccess access = chooseScreenAccess(facts);
    qCInfo(lcScreen).noquote() << "screen colors through" << describeScreenAccess(access, facts);
    switch (access) {
    case ScreenAccess::X11Reads:
        return std::make_unique<X11ScreenReader>();
    case ScreenAccess::PortalPick:
        return std::make_unique<PortalScreenReader>();
    case ScreenAccess::QtGrabs:
        break;
    }
    return std::make_unique<QtScreenReader>();
}

} // namespace tinqua::platform
