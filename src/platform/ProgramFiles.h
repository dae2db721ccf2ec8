// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Where the program's files live on disk. A build tree or a portable copy
// keeps everything in the program folder; an installed program reads its
// data from the installation's data folder and keeps what it writes in the
// user's data folder, because its own folder is not the user's to write.

#include <QString>

namespace tinqua::platform {

// The installation's read-only data folder (<prefix>/share/tinqua), found
// relative to the program folder so that any prefix and an unpacked package work.
QString installedDataFolder(const QString& programFolder);

// True when the program runs from an installation. Linux: its data folder
// holds colors.dat. Windows: the program folder lacks portable.txt, the mark
// of the portable zip and of the build folder.
bool isInstalled(const QString& programFolder);

// The folder colors.dat is read from: the program folder when the file is
// there, else the installed data folder when it is there, else the program folder.
QString namedColorsFolder(const QString& programFolder);

// The folder of the automatic history file: the program folder when the
// program is not installed and may write there, else userFolder.
QString automaticHistoryFolder(const QString& programFolder, const QString& userFolder);

// The user's data folder for Tinqua: $XDG_DATA_HOME/Kelvo/Tinqua
// (~/.local/share/Kelvo/Tinqua when XDG_DATA_HOME is unset).
QString userDataFolder();

} // namespace tinqua::platform
