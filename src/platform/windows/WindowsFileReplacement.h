#pragma once
// Replacing a file's contents on Windows so that a crash at any moment
// leaves either the old or the new contents: the bytes go to a temporary
// file in the same folder, are flushed to the disk, and the temporary file
// then takes the old one's place in a move written through to the disk.

#include <filesystem>
#include <string>
#include <string_view>

namespace tinqua::platform::windows {

// The name of the temporary file for target ("." + name + "." + suffix + ".tmp"),
// which removeStaleTemporaries callers recognise.
std::filesystem::path temporaryFor(const std::filesystem::path& target, std::string_view suffix);

// True when target now holds exactly bytes. On false, target is as it was
// and no temporary file is left behind.
bool replaceFileContents(const std::filesystem::path& target, std::string_view bytes);

} // namespace tinqua::platform::windows
