// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The line code of the named colour file. Each character's code plus a key
// number is written as three decimal digits; the digits of a line are cut
// into pairs and each pair d is stored as the character d + 100, so an
// encoded line holds only the characters 'd' (100) to 199. Texts are byte
// strings: each byte is one ANSI (Latin-1) character.
//
// This keeps the names from being edited by accident; it is no secret.

#include <cstdint>
#include <string>
#include <string_view>

namespace tinqua::ModEncDec {

// Used whenever a caller passes an empty key; colors.dat is written with it.
inline constexpr std::string_view kDefaultKey = "Ochre";

// The key number K folded from the character codes of key.
std::int64_t KeyNumber(std::string_view key);

// The decoded line, or empty when encoded cannot be decoded. An empty key is
// replaced by kDefaultKey, also in the caller's variable. Never throws.
std::string DecodeText(std::string_view encoded, std::string& key);

// The inverse of DecodeText. An empty key is replaced by kDefaultKey, also in
// the caller's variable. Throws tinqua::OverflowError when a character's code
// plus the key number does not fit three digits.
std::string EncodeText(std::string_view plain, std::string& key);

// text with every blank (" ") removed.
std::string StripBlanks(std::string_view text);

} // namespace tinqua::ModEncDec
