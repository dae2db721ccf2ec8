// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Access to one registry value at a time: a root key, a key path and a
// value name. Objects live for one call of GetRegValue or SetRegValue.

#include "platform/RegistryStore.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace tinqua {

// Text, integer, bytes, or nothing.
using RegistryValue =
    std::variant<std::monostate, std::string, std::int32_t, std::vector<std::uint8_t>>;

// The registry class's error object: a number, a source and a description.
class RegistryError : public std::runtime_error {
public:
    RegistryError(std::int32_t number, std::string source, std::string description);
    std::int32_t Number() const { return number_; }
    const std::string& Source() const { return source_; }
    const std::string& Description() const { return description_; }

private:
    std::int32_t number_;
    std::string source_;
    std::string description_;
};

class cRegistry {
public:
    static constexpr std::int32_t kErrorKey = 26001;
    static constexpr std::int32_t kErrorWrite = -2147194455; // 0x800469A9

    std::int32_t ClassKey() const { return classKey_; }
    void setClassKey(std::int32_t key) { classKey_ = key; }
    const std::string& SectionKey() const { return sectionKey_; }
    void setSectionKey(const std::string& path) { sectionKey_ = path; }
    const std::string& ValueKey() const { return valueKey_; }
    void setValueKey(const std::string& name) { valueKey_ = name; }
    std::int32_t ValueType() const { return valueType_; }
    void setValueType(std::int32_t type) { valueType_ = type; }
    const RegistryValue& Default() const { return default_; }
    void setDefault(const RegistryValue& value) { default_ = value; }

    bool KeyExists() const;
    // Creates SectionKey with every missing key on its path; raises RegistryError on failure.
    bool CreateKey();
    // Reads ValueKey of SectionKey; Default when there is nothing to read.
    RegistryValue Value();
    // Writes ValueKey of SectionKey as ValueType says; raises RegistryError on failure.
    void setValue(const RegistryValue& value);

    // A value as text, the way the settings are read back (numbers in decimal).
    static std::string toText(const RegistryValue& value);
    // True when the text must be stored as an expandable string: a % followed
    // two or more characters later by a second %.
    static bool needsExpansion(const std::string& text);

private:
    std::string errorSource() const;
    std::string setValueFailedText(const RegistryValue& value) const;

    std::int32_t classKey_ = 0;
    std::string sectionKey_;
    std::string valueKey_;
    RegistryValue lastWritten_;
    RegistryValue default_;
    std::int32_t valueType_ = platform::kRegSz;
};

} // namespace tinqua
