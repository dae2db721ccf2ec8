// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The history file named on the command line: everything after the program
// name, every double quote removed.

#include <filesystem>
#include <string>
#include <vector>

namespace tinqua::platform {

// The arguments joined with blanks, every double quote removed, byte for
// byte: a name that is not valid in the locale's encoding still names its file.
std::string commandLineBytes(const std::vector<std::string>& arguments);

// The file the command line names. argumentBytes are the program's
// arguments as the system passed them (Qt's own options and "--" taken out).
// Linux joins them; Windows reads its command line as the system keeps it
// (UTF-16), so that a name outside the ANSI code page arrives whole.
std::filesystem::path commandLineHistoryFile(const std::vector<std::string>& argumentBytes);

} // namespace tinqua::platform
