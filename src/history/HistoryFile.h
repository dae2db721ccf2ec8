// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Colour history files (*.tqc): one line per entry, oldest first, each the
// entry text, a comma and the decimal ColorRef, ended by CR LF; after the
// last entry one more CR LF.
//
//   R:255 G:0 B:0,255<CR><LF>R:0 G:0 B:255,16711680<CR><LF><CR><LF>

#include "HistoryEntries.h"
#include "platform/FileReplacement.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tinqua::history {

class HistoryFile {
public:
    // What an import does to the history list.
    enum class Outcome {
        Unchanged, // unreadable file or no CR LF in it: leave the list alone
        Complete,  // replace the list by entries, then enable the history menu
        Partial,   // a bad line stopped the import: replace the list by entries, nothing more
    };

    struct ReadResult {
        Outcome outcome = Outcome::Unchanged;
        HistoryEntries entries;    // in file order, no cap on their number
        std::size_t bytesHash = 0; // of the bytes read, to tell later whether the file changed
        bool replacesList() const { return outcome != Outcome::Unchanged; }
    };

    // The automatic history file, kept in the program folder.
    static constexpr std::string_view kAutomaticFileName = "history.tqc";

    // Larger files are not history files; reading one counts as unreadable.
    static constexpr std::uintmax_t kMaxFileSize = 16 * 1024 * 1024;

    // The bytes of a history file holding entries.
    static std::string format(const HistoryEntries& entries);

    // Reads the bytes of a history file.
    static ReadResult parse(std::string_view bytes);

    // Reads a history file; a missing, unreadable, non-regular or oversized
    // file gives Outcome::Unchanged.
    static ReadResult read(const std::filesystem::path& file);

    // Writes entries to file, replacing it only once the new contents are
    // complete. False when writing failed; the previous file is then intact.
    // With KeepReplaced::Yes a previous file of other contents is first kept
    // beside it (see platform::FileReplacement).
    static bool write(const std::filesystem::path& file, const HistoryEntries& entries,
                      const platform::FileReplacement::Options& options = {});
};

} // namespace tinqua::history
