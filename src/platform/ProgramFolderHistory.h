// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Earlier Windows builds could keep the automatic history of an installed
// copy in its program folder (whenever that folder was writable). An
// installed copy keeps it in the user's folder; this brings such a file over
// once, so that nothing is lost and the program folder holds only what the
// installer put there.

#include <QString>

namespace tinqua::platform {

// The name a history from the program folder gets in the user's folder when
// the user already has a history of their own there.
inline constexpr auto kProgramFolderHistoryName = "history from the program folder.tqc";

// Moves <programFolder>/history.tqc to <userFolder>/history.tqc, or to
// kProgramFolderHistoryName there when that name is taken; never overwrites.
// Returns the new path, or an empty text when there was nothing to move or it
// could not be moved (the file then stays where it was).
QString moveProgramFolderHistory(const QString& programFolder, const QString& userFolder);

} // namespace tinqua::platform
