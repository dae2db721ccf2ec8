// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// A file name from Qt as the standard library opens it: through UTF-16, so
// Windows opens it by its wide name and any letter in a folder name works.

#include <QString>

#include <filesystem>

namespace tinqua::platform {

inline std::filesystem::path toFilesystemPath(const QString& fileName) {
    return std::filesystem::path(fileName.toStdU16String());
}

} // namespace tinqua::platform
