// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The names palette files give their colours, and the identifiers style
// sheets and scripts need.

#include "HistoryEntries.h"
#include "PaletteColor.h"

#include <string>
#include <string_view>
#include <vector>

namespace tinqua::history {

// Longest name kept, in characters; longer ones are cut.
inline constexpr std::size_t kMaxPaletteNameLength = 255;

// A name every palette format holds unchanged: valid UTF-8 (a bad byte
// becomes U+FFFD), no byte order mark, control characters as blanks, no blanks at either end,
// at most kMaxPaletteNameLength characters.
std::string cleanPaletteName(std::string_view name);

// "#1a2b3c": the lower-case hex text of a colour's low three bytes.
std::string paletteHex(ColorRef color);

// The history's colours named as the named colour table names them, else by
// their hex text, in list order.
Palette namedPalette(const HistoryEntries& entries);
Palette namedPalette(const std::vector<ColorRef>& colors);

// One identifier per colour for CSS, SCSS and scripts: the name in lower
// case, every run of other characters than a-z and 0-9 as one "-", none at
// either end; "color" when nothing is left; "-2", "-3", ... added to make
// each one unique.
std::vector<std::string> paletteIdentifiers(const Palette& palette);

// UTF-8 to UTF-16 and back; the input is taken as valid (cleanPaletteName
// makes it so). Bad input gives U+FFFD, never a failure.
std::u16string utf16FromUtf8(std::string_view text);
std::string utf8FromUtf16(std::u16string_view text);

} // namespace tinqua::history
