// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "HexText.h"

#include "mdlColor.h"
#include "modColorBox.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace tinqua {

namespace {
std::u16string_view left(std::u16string_view text, std::size_t count) {
    return text.substr(0, std::min(count, text.size()));
}
std::u16string_view right(std::u16string_view text, std::size_t count) {
    return text.substr(text.size() - std::min(count, text.size()));
}
std::u16string_view mid(std::u16string_view text, std::size_t start1, std::size_t count) {
    if (start1 > text.size())
        return {};
    return text.substr(start1 - 1, count);
}
int hexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return 10 + c - u'a';
    if (c >= u'A' && c <= u'F')
        return 10 + c - u'A';
    return -1;
}
} // namespace

// Short texts reuse characters across the pieces. "12ab" becomes "ab" + "ab" + "12" = "abab12".
// For a text longer than six characters, those after the fourth and before the last two are not
// taken: "1234567" gives "673412".
std::u16string rearrangeHexText(std::u16string_view text) {
    std::u16string result(right(text, 2));
    result += mid(text, 3, 2);
    result += left(text, 2);
    return result;
}

// Only the at most six rearranged characters are checked, so the value stays within six hex
// digits. "FF8000" reads as 0x0080FF, which puts the first pair in the low byte.
std::optional<ColorRef> hexTextToColorRef(std::u16string_view text) {
    const std::u16string rearranged = rearrangeHexText(text);
    if (rearranged.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char16_t c : rearranged) {
        const int digit = hexDigit(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    if (value > static_cast<std::uint64_t>(kMaxColorRef))
        return std::nullopt;
    return static_cast<ColorRef>(value);
}

// Each byte is widened to one code unit as it is. Any byte that is not an ASCII hexadecimal digit
// then fails the digit test.
std::optional<ColorRef> hexTextToColorRef(std::string_view text) {
    return hexTextToColorRef(std::u16string(text.begin(), text.end()));
}

std::string colorRefToHexText(ColorRef color) {
    const Channels16 c = modColorBox::SplitColor(color);
    std::string hex = mdlColor::RGBToHex(c.R, c.G, c.B);
    // Passing through unsigned char keeps bytes above 127 from reaching std::tolower as negative
    // values.
    std::transform(hex.begin(), hex.end(), hex.begin(), [](char ch) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    });
    return hex;
}

} // namespace tinqua
