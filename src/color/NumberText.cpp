// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "NumberText.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace tinqua {

namespace {

// Only space, tab, line feed and carriage return count as blanks.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

struct ParsedNumber {
    double value = 0.0;
    std::size_t end = 0; // index after the last character taken
    bool hasDigits = false;
};

// Digits stop at the first character that is not a digit of the radix, so "8" ends an octal
// number. Only the first 16 digits are accumulated, which is enough to fill 64 bits for
// hexadecimal; later digits are still consumed, so end moves past them. "&HFFFFFFFF" fits 32 bits
// and reads as -1; "&H10" reads as 16.
ParsedNumber parseRadix(std::string_view text, std::size_t pos, int radix) {
    ParsedNumber result;
    std::uint64_t accumulated = 0;
    std::size_t digits = 0;
    for (; pos < text.size(); ++pos) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[pos])));
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (radix == 16 && c >= 'a' && c <= 'f')
            digit = 10 + c - 'a';
        if (digit < 0 || digit >= radix)
            break;
        if (digits < 16)
            accumulated = accumulated * static_cast<unsigned>(radix) + static_cast<unsigned>(digit);
        ++digits;
    }
    result.hasDigits = digits > 0;
    result.end = pos;
    // A hexadecimal or octal literal is a 32-bit two's complement value when it fits.
    if (accumulated <= 0xFFFFFFFFu)
        result.value =
            static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(accumulated)));
    else
        result.value = static_cast<double>(accumulated);
    return result;
}

ParsedNumber parse(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    // '&' needs a following character. "&" alone, or '&' with any other letter, goes on to the
    // decimal path, where '&' stops reading and gives 0.
    if (pos + 1 < text.size() && text[pos] == '&') {
        const char kind =
            static_cast<char>(std::tolower(static_cast<unsigned char>(text[pos + 1])));
        if (kind == 'h')
            return parseRadix(text, pos + 2, 16);
        if (kind == 'o')
            return parseRadix(text, pos + 2, 8);
    }
    // Collect sign, mantissa and exponent, skipping blanks between digits.
    std::string literal;
    ParsedNumber result;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        literal += text[pos++];
    bool seenPoint = false;
    // Blanks are skipped anywhere in the mantissa, so "1 2" reads as 12 and "- 5" as -5. Only the
    // first point is taken; a second one stops reading. end stops after the last digit, so
    // trailing blanks stay outside it.
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c >= '0' && c <= '9') {
            literal += c;
            result.hasDigits = true;
            result.end = pos + 1;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            literal += c;
            // "2." is a whole number written with its point.
            if (result.hasDigits)
                result.end = pos + 1;
        } else if (!isBlank(c)) {
            break;
        }
    }
    // Reading stops at the exponent letter itself, so "2 e3" still reads as 2000. 'D' is rewritten
    // to 'e' for strtod.
    if (result.hasDigits && pos < text.size() &&
        (text[pos] == 'e' || text[pos] == 'E' || text[pos] == 'd' || text[pos] == 'D')) {
        std::size_t expPos = pos + 1;
        std::string exponent = "e";
        if (expPos < text.size() && (text[expPos] == '+' || text[expPos] == '-'))
            exponent += text[expPos++];
        std::size_t digitsStart = expPos;
        while (expPos < text.size() && text[expPos] >= '0' && text[expPos] <= '9')
            exponent += text[expPos++];
        // An exponent letter without digits, as in "2e" or "2e+", is left out, and end stays after
        // the mantissa.
        if (expPos > digitsStart) {
            literal += exponent;
            result.end = expPos;
        }
    }
    if (result.hasDigits) {
        // Overflow such as "1e999" makes strtod return HUGE_VAL, which isNumeric then rejects as
        // not finite.
        result.value = std::strtod(literal.c_str(), nullptr);
    } else {
        // Resets end even though blanks, a sign or a point may have been passed. A text with no
        // digits therefore reports end 0.
        result.end = 0;
    }
    return result;
}

} // namespace

double leadingNumber(std::string_view text) {
    return parse(text).value;
}

// "12 " is numeric, while "12a", "." and "&H" are not.
bool isNumeric(std::string_view text) {
    const ParsedNumber number = parse(text);
    if (!number.hasDigits)
        return false;
    for (std::size_t pos = number.end; pos < text.size(); ++pos)
        if (!isBlank(text[pos]))
            return false;
    return std::isfinite(number.value);
}

bool isWholeNumber(double value) {
    // The isfinite test is needed because floor leaves infinity unchanged, so infinity would
    // otherwise pass.
    return std::isfinite(value) && std::floor(value) == value;
}

} // namespace tinqua
