// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The settings file parser on any text, and its round trip: whatever was
// parsed, written out and parsed again, is the same, and the written file is
// never taken as damaged.
#include "platform/linux/RegistryFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using tinqua::platform::RegistryFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const RegistryFile::Contents first = RegistryFile::parse(text);
    const std::string written = RegistryFile::format(first);
    const RegistryFile::Contents second = RegistryFile::parse(written);
    if (second.damaged || second.keys.size() != first.keys.size())
        std::abort();
    for (std::size_t k = 0; k < first.keys.size(); ++k) {
        const auto& a = first.keys[k];
        const auto& b = second.keys[k];
        if (a.name != b.name || a.values != b.values)
            std::abort();
    }
    if (RegistryFile::format(second) != written)
        std::abort();
    return 0;
}
