// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Whether the program may write in a folder. Windows decides that through
// the folder's access list, which Qt's file information does not read (a
// folder under Program Files looks writable to it), so the answer comes from
// trying: a file is made there and removed at once.

#include <filesystem>

namespace tinqua::platform::windows {

// True when a new file can be created in the folder.
bool acceptsNewFiles(const std::filesystem::path& folder);

} // namespace tinqua::platform::windows
