// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "X11Input.h"

#include "platform/ScreenReader.h"

#include <QProcess>

namespace tinqua::test {

// QProcess::execute blocks until xdotool exits. A start failure or crash gives a negative result,
// so it counts as false, as does any non-zero exit.
bool xdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

bool movePointerTo(QPoint global) {
    return xdotool(
        {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

// Reads back through the program's own ScreenReader, so tests see the position the program reads.
QPoint pointer() {
    return platform::ScreenReader::instance().cursorPos();
}

} // namespace tinqua::test
