// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "platform/CommandLineFile.h"

#include "WindowsCommandLine.h"

namespace tinqua::platform {

// Windows passes the arguments in the ANSI code page, which may not hold the
// name; the command line itself is read instead. (Qt's own options given
// there, such as -style, stay part of the name, as the whole line is read.)
std::filesystem::path commandLineHistoryFile(const std::vector<std::string>&) {
    return windows::commandLineFile();
}

} // namespace tinqua::platform
