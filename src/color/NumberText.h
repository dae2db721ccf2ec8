// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Reading a number from a box's text the way every box of the program does:
// the leading number of the text, and 0 when there is none.

#include <string_view>

namespace tinqua {

// The numeric value of the leading number in text: blanks are skipped, an
// optional sign, digits, a decimal point and an exponent (E or D) are taken;
// "&H" and "&O" prefixes read hexadecimal and octal. Reading stops at the first
// character that does not fit; a text without a leading number gives 0.
double leadingNumber(std::string_view text);

// True when the text holds a number and nothing else (blanks around it aside).
bool isNumeric(std::string_view text);

// True when value has no fractional part.
bool isWholeNumber(double value);

} // namespace tinqua
