// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "PaletteWriter.h"

#include "PaletteNames.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace tinqua::history {

namespace {

struct Channels {
    int red, green, blue;
};

// The low three bytes: palette files hold 8-bit channels only.
Channels channelsOf(ColorRef color) {
    // Bits 0..7 are red, 8..15 green and 16..23 blue, so 0x00336699 gives 153, 102, 51. Higher
    // bits are ignored.
    const auto value = static_cast<std::uint32_t>(color);
    return {static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
            static_cast<int>((value >> 16) & 0xFF)};
}

// Right-aligns a channel to three characters, so 7 gives "  7". Channels are 0..255, so the text
// is never longer than three characters.
std::string padded(int value) {
    std::string text = std::to_string(value);
    return std::string(3 - text.size(), ' ') + text;
}

std::string gimp(const Palette& palette, std::string_view title) {
    // The reader skips the Name, Columns and "#" lines, and takeNumber skips the padding blanks
    // before each channel, so this layout reads back.
    std::string out = "GIMP Palette\nName: ";
    out += cleanPaletteName(title);
    out += "\nColumns: 16\n#\n";
    for (const PaletteColor& entry : palette) {
        const Channels c = channelsOf(entry.color);
        // The tab sets the name apart from the blue channel, as the reader requires.
        out += padded(c.red) + ' ' + padded(c.green) + ' ' + padded(c.blue) + '\t';
        out += cleanPaletteName(entry.name);
        out += '\n';
    }
    return out;
}

void putU16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value & 0xFF);
}

void putU32(std::string& out, std::uint32_t value) {
    putU16(out, static_cast<std::uint16_t>(value >> 16));
    putU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
}

void putFloat(std::string& out, float value) {
    putU32(out, std::bit_cast<std::uint32_t>(value));
}

// Adobe Swatch Exchange 1.0: a signature, the version, the block count,
// then one colour entry block per colour (RGB, global), all big-endian.
std::string ase(const Palette& palette) {
    // The version is 1.0, and each colour gets one block, so the block count is the palette size.
    std::string out = "ASEF";
    putU16(out, 1);
    putU16(out, 0);
    putU32(out, static_cast<std::uint32_t>(palette.size()));
    for (const PaletteColor& entry : palette) {
        // The name ends in a NUL unit, which the reader drops again, and the written unit count
        // includes that NUL.
        const std::u16string name = utf16FromUtf8(cleanPaletteName(entry.name)) + u'\0';
        const Channels c = channelsOf(entry.color);
        putU16(out, 0x0001);
        // The length covers what follows its own field: the 2-byte unit count, 2 bytes per unit,
        // the 4-byte model, three 4-byte floats and the 2-byte colour type. For "Red" that is 4
        // units, so 2+8+4+12+2 = 28.
        putU32(out, static_cast<std::uint32_t>(2 + 2 * name.size() + 4 + 3 * 4 + 2));
        putU16(out, static_cast<std::uint16_t>(name.size()));
        for (const char16_t unit : name)
            putU16(out, unit);
        out += "RGB ";
        for (const int channel : {c.red, c.green, c.blue})
            putFloat(out, static_cast<float>(channel) / 255.0f);
        putU16(out, 0); // global
    }
    return out;
}

// Custom properties in a block: ":root {" for CSS, "@theme {" for Tailwind 4.
std::string cssBlock(std::string_view opening, const Palette& palette) {
    // Identifiers are made once for the whole palette so their numeric suffixes stay unique, and
    // identifiers[i] belongs to palette[i]. "Sky Blue" and "sky blue" give --color-sky-blue and
    // --color-sky-blue-2.
    const std::vector<std::string> identifiers = paletteIdentifiers(palette);
    std::string out(opening);
    out += " {\n";
    for (std::size_t i = 0; i < palette.size(); ++i)
        out += "  --color-" + identifiers[i] + ": " + paletteHex(palette[i].color) + ";\n";
    out += "}\n";
    return out;
}

std::string scss(const Palette& palette) {
    const std::vector<std::string> identifiers = paletteIdentifiers(palette);
    std::string out;
    for (std::size_t i = 0; i < palette.size(); ++i)
        out += "$color-" + identifiers[i] + ": " + paletteHex(palette[i].color) + ";\n";
    return out;
}

std::string tailwindJs(const Palette& palette) {
    const std::vector<std::string> identifiers = paletteIdentifiers(palette);
    std::string out = "/** @type {import('tailwindcss').Config} */\n"
                      "module.exports = {\n"
                      "  theme: {\n"
                      "    extend: {\n"
                      "      colors: {\n";
    for (std::size_t i = 0; i < palette.size(); ++i)
        out += "        '" + identifiers[i] + "': '" + paletteHex(palette[i].color) + "',\n";
    out += "      },\n"
           "    },\n"
           "  },\n"
           "};\n";
    return out;
}

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // Quotes and backslashes are escaped, while bytes at 0x80 and above pass through, so UTF-8
        // names stay as they are.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // cleanPaletteName leaves none; kept safe all the same
            static constexpr char kDigits[] = "0123456789abcdef";
            out += "\\u00";
            out += kDigits[(c >> 4) & 0xF];
            out += kDigits[c & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

std::string json(const Palette& palette) {
    std::string out = "[";
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const Channels c = channelsOf(palette[i].color);
        // Each entry starts on its own line, with a comma after the one before it.
        out += i == 0 ? "\n" : ",\n";
        // Both "hex" and "rgb" are written, and parseJsonPalette reads "hex" first, ignoring "rgb"
        // when "hex" is present.
        out += "  { \"name\": " + jsonString(cleanPaletteName(palette[i].name)) + ", \"hex\": \"" +
               paletteHex(palette[i].color) + "\", \"rgb\": [" + std::to_string(c.red) + ", " +
               std::to_string(c.green) + ", " + std::to_string(c.blue) + "] }";
    }
    // An empty palette gives "[]" followed by a newline.
    out += palette.empty() ? "]\n" : "\n]\n";
    return out;
}

std::string hexList(const Palette& palette) {
    std::string out;
    // Names are not written, so reading the list back names each colour by its hex text.
    for (const PaletteColor& entry : palette)
        out += paletteHex(entry.color) + '\n';
    return out;
}

} // namespace

std::string formatPalette(PaletteFormat format, const Palette& palette, std::string_view title) {
    switch (format) {
    // exportEntries writes history files through HistoryFile::write, so this format gets no bytes
    // here.
    case PaletteFormat::HistoryFile:
        return {};
    case PaletteFormat::Gimp:
        return gimp(palette, title);
    case PaletteFormat::Ase:
        return ase(palette);
    case PaletteFormat::Css:
        return cssBlock(":root", palette);
    case PaletteFormat::TailwindCss:
        return cssBlock("@theme", palette);
    case PaletteFormat::Scss:
        return scss(palette);
    case PaletteFormat::TailwindJs:
        return tailwindJs(palette);
    case PaletteFormat::Json:
        return json(palette);
    case PaletteFormat::HexList:
        return hexList(palette);
    }
    // Reached only when format holds a value outside its enumerators.
    return {};
}

} // namespace tinqua::history
