// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The settings store on Linux: the registry export file of this user.
#include "platform/RegistryStore.h"

#include "platform/linux/RegistryFile.h"

#include <cstdlib>

namespace tinqua::platform {

RegistryStore& systemRegistryStore() {
    // The path follows the environment, so a changed XDG_CONFIG_HOME takes effect.
    static thread_local RegistryFile file(RegistryFile::defaultPath());
    if (file.path() != RegistryFile::defaultPath())
        file = RegistryFile(RegistryFile::defaultPath());
    return file;
}

std::string expandEnvironmentStrings(const std::string& text) {
    std::string result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find('%', pos);
        if (open == std::string::npos)
            break;
        const std::size_t close = text.find('%', open + 1);
        if (close == std::string::npos)
            break;
        const std::string name = text.substr(open + 1, close - open - 1);
        const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
        if (value) {
            result += text.substr(pos, open - pos) + value;
            pos = close + 1;
        } else {
            // unknown: keep the text up to the second % and look again from there
            result += text.substr(pos, close - pos);
            pos = close;
        }
    }
    result += text.substr(std::min(pos, text.size()));
    return result;
}

} // namespace tinqua::platform
