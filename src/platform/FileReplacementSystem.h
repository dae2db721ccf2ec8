// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// What each system's side of FileReplacement provides
// (linux/FileReplacementLinux.cpp, windows/FileReplacementWindows.cpp), and
// the temporary names both use. Only the FileReplacement files include this.

#include "FileReplacement.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace tinqua::platform::file_replacement {

// A new, unused name for a temporary file beside target:
// "." + target's name + "." + eight random letters or digits + ".tmp".
std::filesystem::path newTemporaryName(const std::filesystem::path& target);

// Whether name has the form newTemporaryName gives for a target of that name.
bool isTemporaryOf(const std::filesystem::path& name, const std::filesystem::path& targetName);

// A temporary file beside the target that holds the new bytes, on the disk.
// While it exists, no other program's clean-up (removeUnlessInUse) removes
// it; once it is gone, so is the file, unless it was renamed over the target.
struct Temporary;
struct TemporaryCloser {
    void operator()(Temporary* temporary) const;
};
using OpenTemporary = std::unique_ptr<Temporary, TemporaryCloser>;

// Writes bytes to a new temporary file beside target; null when it cannot.
OpenTemporary writeTemporary(const std::filesystem::path& target, std::string_view bytes,
                             const FileReplacement::Options& options);
const std::filesystem::path& nameOf(const Temporary& temporary);

// Puts the temporary file in target's place, still holding it against other
// programs until the rename is done. False when it could not.
bool renameOver(Temporary& temporary, const std::filesystem::path& target);

// Removes a temporary file that no save holds any more.
void removeUnlessInUse(const std::filesystem::path& leftover);

enum class CopyResult { Written, NameTaken, Failed };
// Writes bytes to copy, a name that must not exist yet, readable by whoever
// may read original; Written once every byte is on the disk. A failed copy
// leaves nothing.
CopyResult writeCopy(const std::filesystem::path& copy, std::string_view bytes,
                     const std::filesystem::path& original);

} // namespace tinqua::platform::file_replacement
