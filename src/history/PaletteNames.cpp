// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "PaletteNames.h"

#include "color/modNamedColors.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <unordered_map>

namespace tinqua::history {

namespace {

// U+FFFD, the Unicode replacement character.
constexpr char32_t kReplacement = 0xFFFD;

// The code points of UTF-8 text; a byte that starts no valid sequence
// (overlong, surrogate, beyond U+10FFFF, cut short) gives U+FFFD.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    // Never more code points than bytes.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t code = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            out += lead;
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            // 110xxxxx: one continuation byte and 5 payload bits. The minimum 0x80 rejects an
            // overlong form such as C0 80.
            extra = 1, code = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, code = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, code = lead & 0x07, minimum = 0x10000;
        } else {
            // A stray continuation byte, or a lead from F8 to FF.
            out += kReplacement;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        // Takes up to extra continuation bytes, stopping early at a byte that is not one or at the
        // end.
        for (; j <= i + static_cast<std::size_t>(extra) && j < text.size(); ++j) {
            const auto next = static_cast<unsigned char>(text[j]);
            if ((next & 0xC0) != 0x80)
                break;
            code = (code << 6) | (next & 0x3F);
        }
        // Example: E2 82 41 stops after one continuation byte, so E2 gives U+FFFD. Decoding
        // resumes at 82, which gives U+FFFD, then 'A'. A bad sequence costs one byte, not the
        // valid text after it.
        if (j != i + 1 + static_cast<std::size_t>(extra) || code < minimum || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF)) {
            out += kReplacement;
            ++i;
            continue;
        }
        out += code;
        // Skips the whole sequence just read.
        i = j;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The table holds ANSI (Latin-1) bytes.
std::string utf8FromLatin1(std::string_view text) {
    std::string out;
    for (const char c : text)
        appendUtf8(out, static_cast<unsigned char>(c));
    return out;
}

// The table's first line holding "#" + each hex text, as FindNamedColor
// answers, looked up at once: a palette of thousands of colours would scan
// the table thousands of times.
class NameIndex {
public:
    NameIndex() {
        const std::vector<std::string>* table = modNamedColors::NamedColors();
        // With no table the index stays empty, and every colour keeps its hex name.
        if (!table)
            return;
        for (const std::string& line : *table) {
            for (std::size_t at = line.find('#'); at != std::string::npos;
                 at = line.find('#', at + 1)) {
                // A '#' near the end of a line yields fewer than six characters; the size check
                // drops it.
                std::string hex = line.substr(at + 1, 6);
                if (hex.size() != 6 || !std::all_of(hex.begin(), hex.end(), [](char c) {
                        return std::isxdigit(static_cast<unsigned char>(c)) != 0;
                    }))
                    continue;
                std::transform(hex.begin(), hex.end(), hex.begin(), [](char c) {
                    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                });
                // emplace leaves an existing key alone, so the first line holding a hex keeps it.
                names_.emplace(std::move(hex), &line);
            }
        }
    }

    std::string name(ColorRef color) const {
        // paletteHex's "#rrggbb" without its '#' matches the keys.
        const auto found = names_.find(paletteHex(color).substr(1));
        if (found == names_.end())
            return {};
        // The table name is cleaned like any palette name and may come back empty.
        return cleanPaletteName(utf8FromLatin1(modNamedColors::NamedColorName(*found->second)));
    }

private:
    // Keys are six lower-case hex digits; values point at lines of the table.
    std::unordered_map<std::string, const std::string*> names_;
};

} // namespace

std::string cleanPaletteName(std::string_view name) {
    // Decoding first turns invalid bytes into U+FFFD, so the result is valid UTF-8.
    std::u32string codes = decodeUtf8(name);
    // A byte order mark is no text, and UTF-8 readers drop it.
    std::erase(codes, U'\uFEFF');
    for (char32_t& code : codes)
        if (code < 0x20 || code == 0x7F)
            code = U' ';
    // Only blanks left, or nothing: the name is empty.
    const std::size_t first = codes.find_first_not_of(U' ');
    if (first == std::u32string::npos)
        return {};
    const std::size_t last = codes.find_last_not_of(U' ');
    codes = codes.substr(first, last - first + 1);
    // The limit counts code points, not bytes. Blanks the cut brings to the end are trimmed.
    if (codes.size() > kMaxPaletteNameLength) {
        codes.resize(kMaxPaletteNameLength);
        // codes[0] is not a blank, so a position is always found and +1 never wraps.
        codes.erase(codes.find_last_not_of(U' ') + 1);
    }
    std::string out;
    for (const char32_t code : codes)
        appendUtf8(out, code);
    return out;
}

std::string paletteHex(ColorRef color) {
    static constexpr char kDigits[] = "0123456789abcdef";
    // The unsigned value's low three bytes give red, green and blue in that order: 33023 becomes
    // "#ff8000", and -1 becomes "#ffffff".
    const auto value = static_cast<std::uint32_t>(color);
    std::string hex = "#";
    for (const int shift : {0, 8, 16}) {
        const std::uint32_t channel = (value >> shift) & 0xFF;
        hex += kDigits[channel >> 4];
        hex += kDigits[channel & 0xF];
    }
    return hex;
}

Palette namedPalette(const std::vector<ColorRef>& colors) {
    // Built once per call, so every colour is looked up without rescanning the table.
    const NameIndex table;
    Palette palette;
    palette.reserve(colors.size());
    for (const ColorRef color : colors) {
        std::string name = table.name(color);
        // A colour with no name, or whose name cleans to empty, is named by its hex.
        palette.push_back({name.empty() ? paletteHex(color) : std::move(name), color});
    }
    return palette;
}

Palette namedPalette(const HistoryEntries& entries) {
    std::vector<ColorRef> colors;
    colors.reserve(entries.size());
    // Only colours are taken; the entries' texts are not used.
    for (std::size_t i = 0; i < entries.size(); ++i)
        colors.push_back(entries.color(i));
    return namedPalette(colors);
}

std::vector<std::string> paletteIdentifiers(const Palette& palette) {
    std::vector<std::string> identifiers;
    identifiers.reserve(palette.size());
    std::set<std::string> taken;
    for (const PaletteColor& entry : palette) {
        std::string base;
        bool dash = false;
        // ASCII letters (lowered) and digits are kept. Any other byte, UTF-8 ones included, marks
        // a gap that becomes one dash between runs and none at either end: "Dark Slate Gray!"
        // gives "dark-slate-gray".
        for (const char raw : entry.name) {
            char c = raw;
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
                if (dash && !base.empty())
                    base += '-';
                base += c;
                dash = false;
            } else {
                dash = true;
            }
        }
        // A name without ASCII letters or digits falls back to "color".
        if (base.empty())
            base = "color";
        std::string identifier = base;
        // Repeats take -2, -3 and so on: "Red", "red", "RED" give red, red-2, red-3.
        for (int n = 2; !taken.insert(identifier).second; ++n)
            identifier = base + '-' + std::to_string(n);
        identifiers.push_back(std::move(identifier));
    }
    return identifiers;
}

std::u16string utf16FromUtf8(std::string_view text) {
    std::u16string out;
    // Invalid UTF-8 arrives here as U+FFFD.
    for (const char32_t code : decodeUtf8(text)) {
        if (code < 0x10000) {
            out += static_cast<char16_t>(code);
        } else {
            // Example: U+1F600 leaves 0xF600, giving D83D then DE00.
            const char32_t rest = code - 0x10000;
            out += static_cast<char16_t>(0xD800 + (rest >> 10));
            out += static_cast<char16_t>(0xDC00 + (rest & 0x3FF));
        }
    }
    return out;
}

std::string utf8FromUtf16(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // A high surrogate counts only when a low one follows it.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            // A lone surrogate becomes U+FFFD, not an encoded surrogate.
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

} // namespace tinqua::history
