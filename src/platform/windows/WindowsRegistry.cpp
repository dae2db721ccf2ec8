// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "WindowsRegistry.h"

#include "WideText.h"

#include <windows.h>

#include <cstring>

namespace tinqua::platform::windows {

namespace {

// The root constants are signed 32-bit values; a 64-bit HKEY holds them sign-extended.
HKEY rootKey(std::int32_t root) {
    return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(root));
}

// Closes a key when its scope ends, so that no read or write leaves a handle open.
class OpenKey {
public:
    OpenKey() = default;
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    ~OpenKey() {
        if (key_)
            RegCloseKey(key_);
    }
    bool open(std::int32_t root, const std::string& path, REGSAM access) {
        return RegOpenKeyExW(rootKey(root), toWide(path).c_str(), 0, access, &key_) ==
               ERROR_SUCCESS;
    }
    bool create(std::int32_t root, const std::string& path, REGSAM access) {
        return RegCreateKeyExW(rootKey(root), toWide(path).c_str(), 0, nullptr,
                               REG_OPTION_NON_VOLATILE, access, nullptr, &key_,
                               nullptr) == ERROR_SUCCESS;
    }
    HKEY get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

// Stored UTF-16 text as the program's UTF-8, ending in a terminator. Data of
// an odd length loses its last byte, which cannot be part of a character.
std::vector<std::uint8_t> textFromRegistry(const std::vector<std::uint8_t>& data) {
    std::wstring wide(data.size() / sizeof(wchar_t), L'\0');
    std::memcpy(wide.data(), data.data(), wide.size() * sizeof(wchar_t));
    std::string utf8 = toUtf8(wide);
    if (utf8.empty() || utf8.back() != '\0')
        utf8.push_back('\0');
    return {utf8.begin(), utf8.end()};
}

// The program's UTF-8 text as UTF-16 data ending in a terminator.
std::vector<std::uint8_t> textToRegistry(const std::vector<std::uint8_t>& bytes) {
    std::wstring wide =
        toWide(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (wide.empty() || wide.back() != L'\0')
        wide.push_back(L'\0');
    std::vector<std::uint8_t> data(wide.size() * sizeof(wchar_t));
    std::memcpy(data.data(), wide.data(), data.size());
    return data;
}

} // namespace

bool isTextType(std::uint32_t type) {
    return type == kRegSz || type == kRegExpandSz || type == kRegMultiSz;
}

bool WindowsRegistry::keyExists(std::int32_t root, const std::string& path) {
    OpenKey key;
    return key.open(root, path, KEY_QUERY_VALUE);
}

bool WindowsRegistry::createKey(std::int32_t root, const std::string& path) {
    OpenKey key;
    return key.create(root, path, KEY_QUERY_VALUE | KEY_SET_VALUE);
}

std::optional<RegistryData> WindowsRegistry::queryValue(std::int32_t root, const std::string& path,
                                                        const std::string& name) {
    OpenKey key;
    if (!key.open(root, path, KEY_QUERY_VALUE))
        return std::nullopt;
    const std::wstring valueName = toWide(name);
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, nullptr, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    std::vector<std::uint8_t> data;
    LSTATUS status = ERROR_MORE_DATA;
    // Another program may make the value longer between the two queries.
    for (int attempt = 0; attempt < 4 && status == ERROR_MORE_DATA; ++attempt) {
        data.resize(size);
        status = RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, data.data(), &size);
    }
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    data.resize(size);
    RegistryData result;
    result.type = type;
    result.bytes = isTextType(type) ? textFromRegistry(data) : std::move(data);
    return result;
}

bool WindowsRegistry::setValue(std::int32_t root, const std::string& path, const std::string& name,
                               const RegistryData& data) {
    OpenKey key;
    if (!key.create(root, path, KEY_SET_VALUE))
        return false;
    const std::vector<std::uint8_t> stored =
        isTextType(data.type) ? textToRegistry(data.bytes) : data.bytes;
    return RegSetValueExW(key.get(), toWide(name).c_str(), 0, data.type, stored.data(),
                          static_cast<DWORD>(stored.size())) == ERROR_SUCCESS;
}

} // namespace tinqua::platform::windows
