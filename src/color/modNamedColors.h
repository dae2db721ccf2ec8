// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The named colour table: the decoded lines of "colors.dat" in the program's
// folder, loaded once at start-up and looked up by hexadecimal colour text.
// A decoded line holds the colour's name, a comma, and somewhere "#RRGGBB".

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tinqua::modNamedColors {

// Files above this size are taken as unreadable.
inline constexpr std::uintmax_t kMaxFileSize = 16u * 1024u * 1024u;

// Reads colors.dat in programFolder (with or without a final separator) and
// makes its decoded lines the table. The file is split at CR LF only; lines that cannot be decoded
// become empty entries. A missing, unreadable or oversized file changes nothing, silently.
void LoadNamedColors(const std::filesystem::path& programFolder);

// The first line of the table containing "#" + hex, compared without regard
// to case; empty when none matches or no table was loaded.
std::string FindNamedColor(std::string_view hex);

// The name shown for a line: the text before its first comma, or the whole
// line when it has none.
std::string NamedColorName(std::string_view line);

// The table, or nullptr when none was loaded.
const std::vector<std::string>* NamedColors();

// Drops the table, as before the first load.
void ResetNamedColors();

} // namespace tinqua::modNamedColors
