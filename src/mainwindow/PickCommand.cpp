// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "PickCommand.h"

#include "sampling/OneShotPick.h"
#include "shell/ProgramTranslation.h"

#include <QCoreApplication>

#include <cstdio>

namespace tinqua {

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

int runPickCommand(ColorFormats::Format format) {
    sampling::OneShotPick pick;
    QObject::connect(&pick, &sampling::OneShotPick::picked, [format](ColorRef color) {
        const std::string text = ColorFormats::formatColor(color, format) + '\n';
        std::fputs(text.c_str(), stdout);
        std::fflush(stdout);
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
