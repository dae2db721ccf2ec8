// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// A Windows copy keeps colors.dat beside tinqua.exe, whether it was unpacked
// from the zip or installed. What kind of copy it is comes from the package,
// not from write access (an elevated run may write under Program Files): the
// portable zip and the build folder carry portable.txt beside the program,
// the installer never installs it. A portable copy keeps history.tqc beside
// tinqua.exe where it may write there; an installed copy always keeps it in
// %LOCALAPPDATA%\Kelvo\Tinqua.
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
    return !QFileInfo(QDir(programFolder).filePath(QStringLiteral("portable.txt"))).isFile();
}

QString namedColorsFolder(const QString& programFolder) {
    return programFolder;
}

QString automaticHistoryFolder(const QString& programFolder, const QString& userFolder) {
    if (QFileInfo(programFolder).isDir() && !isInstalled(programFolder) &&
        windows::acceptsNewFiles(QDir::toNativeSeparators(programFolder).toStdWString()))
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
