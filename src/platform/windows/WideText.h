// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The program keeps its texts as UTF-8; Windows' own calls take UTF-16.

#include <string>
#include <string_view>

namespace tinqua::platform::windows {

// UTF-8 to UTF-16; a byte that is no valid UTF-8 becomes U+FFFD.
std::wstring toWide(std::string_view utf8);

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string toUtf8(std::wstring_view utf16);

} // namespace tinqua::platform::windows
