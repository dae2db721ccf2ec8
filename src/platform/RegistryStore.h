// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The per-user settings store underneath cRegistry. On Linux it is one text
// file in the registry export format; callers see keys, named values and
// typed data as on a registry.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tinqua::platform {

// Registry value type codes.
enum RegistryType : std::uint32_t {
    kRegNone = 0,
    kRegSz = 1,
    kRegExpandSz = 2,
    kRegBinary = 3,
    kRegDword = 4,
    kRegDwordBigEndian = 5,
    kRegMultiSz = 7,
};

// Root key handle constants.
inline constexpr std::int32_t kHKeyClassesRoot = static_cast<std::int32_t>(0x80000000u);
inline constexpr std::int32_t kHKeyCurrentUser = static_cast<std::int32_t>(0x80000001u);
inline constexpr std::int32_t kHKeyLocalMachine = static_cast<std::int32_t>(0x80000002u);
inline constexpr std::int32_t kHKeyUsers = static_cast<std::int32_t>(0x80000003u);

struct RegistryData {
    std::uint32_t type = kRegNone;
    std::vector<std::uint8_t> bytes;
    friend bool operator==(const RegistryData&, const RegistryData&) = default;
};

class RegistryStore {
public:
    virtual ~RegistryStore() = default;
    virtual bool keyExists(std::int32_t root, const std::string& path) = 0;
    // Creates the key and every missing key on its path.
    virtual bool createKey(std::int32_t root, const std::string& path) = 0;
    virtual std::optional<RegistryData> queryValue(std::int32_t root, const std::string& path,
                                                   const std::string& name) = 0;
    // Creates the key when missing. False when the store could not be written.
    virtual bool setValue(std::int32_t root, const std::string& path, const std::string& name,
                          const RegistryData& data) = 0;

    // The store of this user (the settings file below); replaceable for tests.
    static RegistryStore& instance();
    static void setInstance(RegistryStore* store);
};

// This user's store on the system the program runs on, which
// RegistryStore::instance() answers unless a test replaced it; each system
// defines it, and expandEnvironmentStrings, in a file of its own.
RegistryStore& systemRegistryStore();

// Expands %NAME% references from the environment; unknown names stay as written.
std::string expandEnvironmentStrings(const std::string& text);

} // namespace tinqua::platform
