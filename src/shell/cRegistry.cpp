// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "cRegistry.h"

#include "platform/ProgramInfo.h"

namespace tinqua {

using platform::RegistryData;
using platform::RegistryStore;

// The base gets a copy of description as what(), and only then is description moved into
// description_. Both therefore hold the same text.
RegistryError::RegistryError(std::int32_t number, std::string source, std::string description)
    : std::runtime_error(description), number_(number), source_(std::move(source)),
      description_(std::move(description)) {}

bool cRegistry::KeyExists() const {
    return RegistryStore::instance().keyExists(classKey_, sectionKey_);
}

bool cRegistry::CreateKey() {
    if (!RegistryStore::instance().createKey(classKey_, sectionKey_))
        throw RegistryError(kErrorKey, errorSource(),
                            "Failed to create registry Key: '" + sectionKey_);
    return true;
}

RegistryValue cRegistry::Value() {
    // An absent value yields Default unchanged and leaves valueType_ as it was.
    const auto data = RegistryStore::instance().queryValue(classKey_, sectionKey_, valueKey_);
    if (!data)
        return default_;
    // Records the stored type so that a later setValue on the same object writes in that type.
    valueType_ = static_cast<std::int32_t>(data->type);
    const auto& bytes = data->bytes;
    auto text = [&bytes]() {
        // The text is cut at the first NUL. For a multi-string only the first string comes back:
        // bytes "a\0b\0\0" give "a".
        std::string result(bytes.begin(), bytes.end());
        // the stored text ends at its terminator
        if (const std::size_t nul = result.find('\0'); nul != std::string::npos)
            result.resize(nul);
        return result;
    };
    switch (data->type) {
    case platform::kRegSz:
    case platform::kRegMultiSz:
        return text();
    case platform::kRegExpandSz:
        return platform::expandEnvironmentStrings(text());
    case platform::kRegDword:
    case platform::kRegDwordBigEndian: {
        // Fewer than four bytes cannot form a number, so the raw bytes are returned.
        if (bytes.size() < 4)
            return bytes;
        std::uint32_t value = 0;
        // Assembles the bytes least significant first: 01 02 03 04 give 0x04030201.
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | bytes[static_cast<std::size_t>(i)];
        if (data->type == platform::kRegDwordBigEndian)
            value =
                (value >> 24) | ((value >> 8) & 0xFF00) | ((value << 8) & 0xFF0000) | (value << 24);
        // Stored values above 0x7FFFFFFF come back negative: 0xFFFFFFFF gives -1.
        return static_cast<std::int32_t>(value);
    }
    default:
        return bytes;
    }
}

void cRegistry::setValue(const RegistryValue& value) {
    RegistryStore& store = RegistryStore::instance();
    // The key path is created before each write. A failure there raises kErrorKey rather than
    // kErrorWrite.
    if (!store.createKey(classKey_, sectionKey_))
        throw RegistryError(kErrorKey, errorSource(), setValueFailedText(value));

    RegistryData data;
    // The stored type follows valueType_, not the alternative the variant holds. valueType_ is
    // kRegSz unless set, or is the type an earlier Value() read.
    switch (valueType_) {
    case platform::kRegSz:
    case platform::kRegExpandSz: {
        const std::string text = toText(value);
        // "%TEMP%\x" is stored as expandable. "50%" and "%%" stay plain strings.
        data.type = needsExpansion(text) ? platform::kRegExpandSz : platform::kRegSz;
        data.bytes.assign(text.begin(), text.end());
        // The terminator written here is the one Value() cuts at.
        data.bytes.push_back(0);
        break;
    }
    case platform::kRegBinary: {
        const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&value);
        if (!bytes)
            throw RegistryError(kErrorKey, errorSource(), "");
        data.type = platform::kRegBinary;
        data.bytes = *bytes;
        break;
    }
    case platform::kRegDword:
    case platform::kRegDwordBigEndian: {
        const auto* number = std::get_if<std::int32_t>(&value);
        if (!number)
            return; // nothing to write, and nothing failed
        // Always written as a little-endian DWORD, even when the type read was big-endian: 258
        // becomes 02 01 00 00.
        data.type = platform::kRegDword;
        for (int i = 0; i < 4; ++i)
            data.bytes.push_back(
                static_cast<std::uint8_t>(static_cast<std::uint32_t>(*number) >> (8 * i)));
        break;
    }
    default:
        throw RegistryError(kErrorWrite, errorSource(), setValueFailedText(value));
    }
    if (!store.setValue(classKey_, sectionKey_, valueKey_, data))
        throw RegistryError(kErrorWrite, errorSource(), setValueFailedText(value));
    // lastWritten_ changes only after the store accepted the data.
    lastWritten_ = value;
}

// An empty variant (monostate) gives empty text.
std::string cRegistry::toText(const RegistryValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* number = std::get_if<std::int32_t>(&value))
        return std::to_string(*number);
    if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&value))
        return std::string(bytes->begin(), bytes->end());
    return {};
}

bool cRegistry::needsExpansion(const std::string& text) {
    const std::size_t first = text.find('%');
    // The second % is searched from first + 2, so "%%" does not count but "%a%" does.
    return first != std::string::npos && text.find('%', first + 2) != std::string::npos;
}

std::string cRegistry::errorSource() const {
    // Names the error's origin as the program file's base name followed by ".cRegistry".
    return platform::programFileBaseName() + ".cRegistry";
}

std::string cRegistry::setValueFailedText(const RegistryValue& value) const {
    return "Failed to set registry value Key: '" + std::to_string(classKey_) + "',Section: '" +
           sectionKey_ + "',Key: '" + valueKey_ + "' to value: '" + toText(value) + "'";
}

} // namespace tinqua
