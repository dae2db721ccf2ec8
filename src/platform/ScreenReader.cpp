#include "ScreenReader.h"

#include "PortalScreenReader.h"
#include "QtScreenReader.h"
#include "ScreenAccess.h"
#include "ScreenCoordinates.h"
#include "X11ScreenReader.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QWidget>

#include <memory>

namespace tinqua::platform {

namespace {

Q_LOGGING_CATEGORY(lcScreen, "tinqua.screen", QtWarningMsg)

ScreenReader* replacement = nullptr;

std::unique_ptr<ScreenReader> chooseReader() {
    ScreenAccessFacts facts;
    facts.platformName = QGuiApplication::platformName();
    facts.waylandDisplaySet = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    facts.x11Display = X11ScreenReader::available();
    const bool mayReadX11 =
        facts.platformName == QLatin1String("xcb") && !facts.waylandDisplaySet && facts.x11Display;
    facts.rootReadable = mayReadX11 && X11ScreenReader::rootReadable();
    const ScreenAccess access = chooseScreenAccess(facts);
    qCInfo(lcScreen).noquote() << "screen colours through" << describeScreenAccess(access, facts);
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

} // namespace

QRect ScreenReader::shownRect(const QWidget* window) {
    if (!window || !window->isVisible())
        return QRect();
    return toDevicePixels(window->frameGeometry());
}

ScreenReader& ScreenReader::instance() {
    if (replacement)
        return *replacement;
    // Chosen once: the window system does not change while the program runs.
    static const std::unique_ptr<ScreenReader> native = chooseReader();
    return *native;
}

void ScreenReader::setInstance(ScreenReader* reader) {
    replacement = reader;
}

ColorRef GetPixelAtCursor() {
    ScreenReader& reader = ScreenReader::instance();
    return reader.pixelAt(reader.cursorPos());
}

} // namespace tinqua::platform
