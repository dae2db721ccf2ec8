// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "platform/ProgramFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tinqua::platform {

namespace {
constexpr auto kNamedColorsFile = "colors.dat";

bool hasNamedColors(const QString& folder) {
    return QFileInfo(QDir(folder).filePath(kNamedColorsFile)).isFile();
}
} // namespace

// The macro's text is joined to the program folder, and cleanPath folds any ".." steps. For
// example, "/usr/bin" joined with "../share/x" gives "/usr/share/x".
QString installedDataFolder(const QString& programFolder) {
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(TINQUA_DATA_FROM_PROGRAM)));
}

bool isInstalled(const QString& programFolder) {
    return hasNamedColors(installedDataFolder(programFolder));
}

QString namedColorsFolder(const QString& programFolder) {
    // A colours file beside the program wins. A program run from its own unpacked folder therefore
    // uses that data even when an installed copy exists.
    if (!hasNamedColors(programFolder) && isInstalled(programFolder))
        return installedDataFolder(programFolder);
    return programFolder;
}

QString automaticHistoryFolder(const QString& programFolder, const QString& userFolder) {
    const QFileInfo folder(programFolder);
    // History is kept beside the program only when it is not installed and its folder is a
    // writable directory; otherwise it goes to the user folder.
    if (!isInstalled(programFolder) && folder.isDir() && folder.isWritable())
        return programFolder;
    return userFolder;
}

QString userDataFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(base).filePath(QStringLiteral("Kelvo/Tinqua"));
}

} // namespace tinqua::platform
