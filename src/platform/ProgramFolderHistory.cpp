// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "platform/ProgramFolderHistory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tinqua::platform {

namespace {
constexpr auto kHistoryName = "history.tqc";
} // namespace

QString moveProgramFolderHistory(const QString& programFolder, const QString& userFolder) {
    const QString source = QDir(programFolder).filePath(kHistoryName);
    if (!QFileInfo(source).isFile())
        return {};
    const QDir user(userFolder);
    if (QDir::cleanPath(user.absolutePath()) == QDir::cleanPath(QDir(programFolder).absolutePath()))
        return {};
    if (!user.mkpath(QStringLiteral(".")))
        return {};
    for (const char* name : {kHistoryName, kProgramFolderHistoryName}) {
        const QString target = user.filePath(name);
        if (QFileInfo::exists(target))
            continue;
        // Qt copies and removes where a rename cannot; when the source cannot
        // be removed it takes the copy back, so there is never a second history.
        return QFile::rename(source, target) ? target : QString();
    }
    return {};
}

} // namespace tinqua::platform
