// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// A Windows copy keeps colors.dat beside tinqua.exe, whether it was unpacked
// from the zip or installed. A copy in a folder the user may write to is
// portable and keeps history.tqc there too; an installed copy (under Program
// Files) keeps it in %LOCALAPPDATA%\Kelvo\Tinqua.
#include "platform/ProgramFiles.h"

#include "WritableFolder.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace tinqua::platform {

QString installedDataFolder(const QString& programFolder) {
    return programFolder;
}

bool isInstalled(const QString& programFolder) {
    return !windows::acceptsNewFiles(QDir::toNativeSeparators(programFolder).toStdWString());
}

QString namedColorsFolder(const QString& programFolder) {
    return programFolder;
}

QString automaticHistoryFolder(const QString& programFolder, const QString& userFolder) {
    if (QFileInfo(programFolder).isDir() && !isInstalled(programFolder))
        return programFolder;
    return userFolder;
}

QString userDataFolder() {
    PWSTR localAppData = nullptr;
    QString base;
    if (SUCCEEDED(
            SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &localAppData)))
        base = QDir::fromNativeSeparators(QString::fromWCharArray(localAppData));
    CoTaskMemFree(localAppData);
    if (base.isEmpty())
        base = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"));
    return QDir(base).filePath(QStringLiteral("Kelvo/Tinqua"));
}

} // namespace tinqua::platform
