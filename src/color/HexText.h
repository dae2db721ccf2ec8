// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Reading an RRGGBB text (as typed in the hex box) into a ColorRef.

#include "ColorRef.h"

#include <optional>
#include <string>
#include <string_view>

namespace tinqua {

// The text rearranged as last two characters, characters 3 and 4, first two
// characters: RRGGBB becomes BBGGRR; shorter texts take what exists of each piece.
std::u16string rearrangeHexText(std::u16string_view text);

// The ColorRef of an RRGGBB text in either case, or nothing when the text is
// invalid (empty, a character that is not a hexadecimal digit, above FFFFFF).
std::optional<ColorRef> hexTextToColorRef(std::u16string_view text);
std::optional<ColorRef> hexTextToColorRef(std::string_view text);

// The lower-case RRGGBB text the program writes for a colour.
std::string colorRefToHexText(ColorRef color);

} // namespace tinqua
