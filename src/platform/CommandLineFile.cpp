// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "CommandLineFile.h"

#include <algorithm>

namespace tinqua::platform {

std::string commandLineBytes(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        // Compares addresses, not text, so a later argument equal to the first still gets its
        // blank.
        if (&argument != &arguments.front())
            line += ' ';
        line += argument;
    }
    // Runs after joining, so quotes inside any argument are dropped too.
    std::erase(line, '"');
    return line;
}

} // namespace tinqua::platform
