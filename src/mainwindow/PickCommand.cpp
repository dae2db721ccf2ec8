// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "PickCommand.h"

#include "ClipboardHandover.h"
#include "SwatchContrastTip.h"
#include "color/modNamedColors.h"
#include "platform/DesktopNotification.h"
#include "platform/FilePath.h"
#include "platform/ProgramFiles.h"
#include "platform/ProgramInfo.h"
#include "platform/StandardOutput.h"
#include "sampling/OneShotPick.h"
#include "shell/ProgramTranslation.h"
#include "widgets/SwatchColor.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>

namespace tinqua {

namespace {

// Where a process without a window can own the clipboard. Wayland gives it
// only to the window with the keyboard focus, and the desktop's picker had it.
bool clipboardWithoutWindow() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("windows");
}

// "close to Navy" on a line of its own for a colour without a name of its
// own; nothing otherwise.
QString nearestNameLine(ColorRef color) {
    modNamedColors::LoadNamedColors(
        platform::toFilesystemPath(platform::namedColorsFolder(platform::programFolder())));
    const QString closeTo = SwatchContrastTip::closeToText(color);
    return closeTo.isEmpty() ? QString() : '\n' + closeTo;
}

// The user is told the colour; the program ends once the notification server has answered.
void notifyAndExit(const QString& text, ColorRef color, bool onClipboard) {
    const QString nearestName = nearestNameLine(color);
    auto* notification = new platform::DesktopNotification(qApp);
    QObject::connect(notification, &platform::DesktopNotification::finished,
                     [] { QCoreApplication::exit(PickedColour); });
    if (onClipboard) {
        notification->show(
            QCoreApplication::translate("PickCommand", "Color copied"),
            QCoreApplication::translate("PickCommand", "%1 is on the clipboard").arg(text) +
                nearestName,
            widgets::toQColor(color));
    } else {
        notification->show(QCoreApplication::translate("PickCommand", "Color picked"),
                           text + nearestName, widgets::toQColor(color));
    }
}

// After the colour is printed: the standard output goes first, so that a
// pipe ends now, then the colour goes on the clipboard and the user is told.
void deliver(const QString& text, ColorRef color, const QString& display) {
    platform::releaseStandardOutput();
    if (!clipboardWithoutWindow()) {
        notifyAndExit(text, color, false);
        return;
    }
    auto* handover = new ClipboardHandover(qApp);
    QObject::connect(handover, &ClipboardHandover::finished,
                     [text, color](bool handedOver) { notifyAndExit(text, color, handedOver); });
    handover->start(text, display);
}

} // namespace

bool windowSystemForPick() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    // Before the application object exists.
    const QString message = ProgramTranslation::translate(
        "PickCommand", "No display to pick from (neither DISPLAY nor WAYLAND_DISPLAY is set).");
    std::fputs(qPrintable(QStringLiteral("tinqua: %1\n").arg(message)), stderr);
    return false;
}

int runPickCommand(const ColorFormats::Output& format, bool copy, const QString& display) {
    // The clipboard is the user's: only an explicit --copy replaces it (a
    // script's $(tinqua --pick) must not), and the notification announces
    // that copy, so it follows it.
    sampling::OneShotPick pick;
    QObject::connect(&pick, &sampling::OneShotPick::picked,
                     [format, copy, display](ColorRef color) {
                         const std::string text = ColorFormats::formatColor(color, format);
                         std::fputs((text + '\n').c_str(), stdout);
                         std::fflush(stdout);
                         if (copy)
                             deliver(QString::fromStdString(text), color, display);
                         else
                             QCoreApplication::exit(PickedColour);
                     });
    QObject::connect(&pick, &sampling::OneShotPick::cancelled,
                     [] { QCoreApplication::exit(NothingPicked); });
    QObject::connect(&pick, &sampling::OneShotPick::failed, [](const QString& reason) {
        std::fputs(qPrintable(QStringLiteral("tinqua: %1\n").arg(reason)), stderr);
        QCoreApplication::exit(PickImpossible);
    });
    pick.start();
    return QCoreApplication::exec();
}

} // namespace tinqua
