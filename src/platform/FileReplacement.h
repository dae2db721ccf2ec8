#pragma once
// Pieces shared by the writers that replace a whole file through a temporary
// file and a rename: where the new file has to go when the name is a
// symbolic link, which permissions it keeps, flushing the folder after the
// rename, and clearing away temporary files an interrupted save left behind.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <sys/types.h>

namespace tinqua::platform {

// The file a write to `file` must replace: `file` itself, or the file its
// chain of symbolic links ends at (which need not exist yet). Nothing when
// the chain loops or cannot be read.
std::optional<std::filesystem::path> replacementTarget(const std::filesystem::path& file);

// The permission bits the replacement takes over: those of the existing
// target, or `fallback` when there is none.
mode_t replacementMode(const std::filesystem::path& target, mode_t fallback);

// Makes a rename in `folder` durable. False when the folder cannot be synced.
bool syncFolder(const std::filesystem::path& folder);

// Removes the files in `folder` whose names `isTemporary` accepts and that
// were last changed at least `minimumAge` ago (all of them for a zero age).
// Errors are ignored.
void removeStaleTemporaries(const std::filesystem::path& folder,
                            const std::function<bool(std::string_view name)>& isTemporary,
                            std::chrono::seconds minimumAge);

} // namespace tinqua::platform
