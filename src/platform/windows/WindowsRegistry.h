// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The settings store in the Windows registry itself. Texts are stored as
// UTF-16 (REG_SZ, REG_EXPAND_SZ, REG_MULTI_SZ) and handed to the program as
// UTF-8 with their terminator, as the portable store keeps them; other types
// pass through unchanged.

#include "platform/RegistryStore.h"

namespace tinqua::platform::windows {

class WindowsRegistry : public RegistryStore {
public:
    bool keyExists(std::int32_t root, const std::string& path) override;
    bool createKey(std::int32_t root, const std::string& path) override;
    std::optional<RegistryData> queryValue(std::int32_t root, const std::string& path,
                                           const std::string& name) override;
    bool setValue(std::int32_t root, const std::string& path, const std::string& name,
                  const RegistryData& data) override;
};

// True for the types whose data is text.
bool isTextType(std::uint32_t type);

} // namespace tinqua::platform::windows
