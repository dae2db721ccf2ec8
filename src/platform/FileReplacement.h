// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Replaces a whole file so that, whatever stops the program, the name holds
// either the old file or the new one, never a part: the bytes go to a
// temporary file in the same folder and take the old file's place by a
// rename only once they are on the disk; the folder is flushed after the
// rename. The new file keeps the old one's permissions; when the name is a
// symbolic link, the file it points at is replaced and the link stays.
//
// This header is the same on every system: FileReplacement.cpp holds what
// every system shares, linux/ and windows/ each system's calls
// (FileReplacementSystem.h says what they provide).

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace tinqua::platform {

class FileReplacement {
public:
    // Writes bytes to an open file; false when not all of them were written.
    using ChunkWriter = std::function<bool(std::FILE* file, std::string_view bytes)>;

    // Whether the file being replaced is kept. When it is, and its contents
    // are neither the new ones nor contents the caller knows (see Options),
    // a copy goes to the next name after the newest copy (keptCopyName)
    // before target is replaced; an existing copy is never overwritten, and
    // only the newest kKeptCopies copies stay. When no copy can be made (the
    // old file cannot be read or the disk is full), target is not replaced.
    enum class KeepReplaced { No, Yes };
    static constexpr int kKeptCopies = 10;

    // Who may read a file that did not exist before: as the umask allows, or
    // its owner alone.
    enum class NewFileAccess { Umask, OwnerOnly };

    struct Options {
        KeepReplaced keep = KeepReplaced::No;
        NewFileAccess access = NewFileAccess::Umask;
        // Writes the bytes; empty: a plain write. Tests pass one that fails.
        ChunkWriter writer{};
        // With KeepReplaced::Yes: true for old contents that need no copy,
        // because the new bytes were made from them.
        std::function<bool(std::string_view oldContents)> known{};
        // Runs once the temporary file is written, just before it takes the
        // target's place; tests let another program clean up there.
        std::function<void(const std::filesystem::path& temporary)> beforeRename{};
    };

    // True when file now holds exactly bytes. On false, file is as it was
    // before and no temporary file is left behind.
    static bool replace(const std::filesystem::path& file, std::string_view bytes,
                        const Options& options);
    static bool replace(const std::filesystem::path& file, std::string_view bytes) {
        return replace(file, bytes, Options{});
    }

    // The name of the n-th kept copy of target (0: target + ".bak", then
    // ".bak.n"); a higher number is a newer copy.
    static std::filesystem::path keptCopyName(const std::filesystem::path& target, int n);

    // Copies file to the first name copyName(0), copyName(1), ... below
    // `names` that does not exist yet; true once every byte of the copy is on
    // the disk. A failed copy leaves nothing.
    static bool keepCopy(const std::filesystem::path& file,
                         const std::function<std::filesystem::path(int n)>& copyName, int names);

    // The file a write to `file` replaces: `file` itself, or the file its
    // chain of symbolic links ends at (which need not exist yet). Nothing
    // when the chain loops or cannot be read.
    static std::optional<std::filesystem::path> target(const std::filesystem::path& file);

    // Removes the temporary files that replacements of `file` left when
    // their program died; a save still running holds its file until the
    // rename is done, which keeps it. Errors are ignored.
    static void removeLeftovers(const std::filesystem::path& file);

private:
    // Keeps what target holds before it is replaced by bytes (see KeepReplaced).
    static bool keepReplaced(const std::filesystem::path& target, std::string_view bytes,
                             const Options& options);
};

} // namespace tinqua::platform
