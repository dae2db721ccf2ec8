// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The history file named on the command line, read from the command line as
// Windows keeps it (one UTF-16 text), so that any file name arrives whole.

#include <filesystem>
#include <string>
#include <string_view>

namespace tinqua::platform::windows {

// What follows the program name, as Windows' own parser finds the name: up
// to the closing double quote when it starts with one, else up to the first
// blank or tab. The blanks and tabs around the rest are dropped.
std::wstring_view argumentsOf(std::wstring_view commandLine);

// The file a command line names: its arguments with every double quote
// removed, empty when there are none.
std::filesystem::path commandLineFile(std::wstring_view commandLine);

// The same for this program's own command line (GetCommandLineW).
std::filesystem::path commandLineFile();

} // namespace tinqua::platform::windows
