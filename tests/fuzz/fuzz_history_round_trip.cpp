// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// A history file read, written back and read again gives the same entries:
// what the program saves at exit is what it read, whatever the file held.
#include "history/HistoryFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using tinqua::history::HistoryFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const HistoryFile::ReadResult first = HistoryFile::parse(bytes);
    if (!first.replacesList())
        return 0;
    const std::string written = HistoryFile::format(first.entries);
    const HistoryFile::ReadResult second = HistoryFile::parse(written);
    if (second.outcome != HistoryFile::Outcome::Complete ||
        second.entries.size() != first.entries.size())
        std::abort();
    for (std::size_t i = 0; i < first.entries.size(); ++i)
        if (second.entries.text(i) != first.entries.text(i) ||
            second.entries.color(i) != first.entries.color(i))
            std::abort();
    // and writing it again gives the same bytes
    if (HistoryFile::format(second.entries) != written)
        std::abort();
    return 0;
}
