// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "platform/CommandLineFile.h"

namespace tinqua::platform {

std::filesystem::path commandLineHistoryFile(const std::vector<std::string>& argumentBytes) {
    return commandLineBytes(argumentBytes);
}

} // namespace tinqua::platform
