// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "platform/RegistryStore.h"

#include "WideText.h"
#include "WindowsRegistry.h"

#include <windows.h>

namespace tinqua::platform {

RegistryStore& systemRegistryStore() {
    static windows::WindowsRegistry registry;
    return registry;
}

std::string expandEnvironmentStrings(const std::string& text) {
    const std::wstring wide = windows::toWide(text);
    // The expansion may grow between the call that measures it and the one
    // that fills it, if another thread changes the environment.
    for (DWORD capacity = static_cast<DWORD>(wide.size()) + 1; capacity < 32768 * 2;) {
        std::wstring expanded(capacity, L'\0');
        const DWORD needed = ExpandEnvironmentStringsW(wide.c_str(), expanded.data(), capacity);
        if (needed == 0)
            break;
        if (needed <= capacity) {
            expanded.resize(needed - 1); // without the terminator
            return windows::toUtf8(expanded);
        }
        capacity = needed;
    }
    return text;
}

} // namespace tinqua::platform
