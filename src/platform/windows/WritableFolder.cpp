// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "WritableFolder.h"

#include <windows.h>

#include <string>

namespace tinqua::platform::windows {

bool acceptsNewFiles(const std::filesystem::path& folder) {
    if (folder.empty())
        return false;
    // A name of its own per process and attempt; the file vanishes with its
    // handle, even if the program dies in between.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::wstring name = L".tinqua-write-test-" + std::to_wstring(GetCurrentProcessId()) +
                                  L"-" + std::to_wstring(GetTickCount64()) + L"-" +
                                  std::to_wstring(attempt);
        const std::filesystem::path probe = folder / name;
        const HANDLE file = CreateFileW(
            probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
            FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return true;
        }
        if (GetLastError() != ERROR_FILE_EXISTS)
            return false;
    }
    return false;
}

} // namespace tinqua::platform::windows
