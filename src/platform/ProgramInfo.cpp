// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ProgramInfo.h"

#include "TinquaVersion.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tinqua::platform {

std::string programFileBaseName() {
    const QString path = QCoreApplication::applicationFilePath();
    // When Qt returns no path, the fixed name "tinqua" is returned instead.
    if (path.isEmpty())
        return "tinqua";
    // completeBaseName drops only the last suffix: tinqua.exe gives tinqua, and tinqua.bin.exe
    // gives tinqua.bin.
    return QFileInfo(path).completeBaseName().toStdString();
}

QString programFolder() {
    return QCoreApplication::applicationDirPath();
}

QString versionText() {
    // The third field is always 0, so major 3, minor 1 and revision 3 give 3.1.0.3.
    return QStringLiteral("%1.%2.0.%3")
        .arg(TINQUA_VERSION_MAJOR)
        .arg(TINQUA_VERSION_MINOR)
        .arg(TINQUA_VERSION_REVISION);
}

QString applicationId() {
    return QStringLiteral(TINQUA_APP_ID);
}

} // namespace tinqua::platform
