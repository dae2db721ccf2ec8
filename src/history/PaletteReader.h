// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Reads the palette files other programs write: GIMP palettes, Adobe Swatch
// Exchange, the JSON layout the program writes, and hex lists (one colour a
// line, "#RRGGBB", "RRGGBB", "#RGB" or Paint.NET's "AARRGGBB"; lines
// starting with ";" or "//" are comments).

#include "PaletteColor.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace tinqua::history {

enum class PaletteKind { Gimp, Ase, Json, HexList };

enum class PaletteFault {
    None,
    Unreadable,   // the file could not be opened or read
    TooLarge,     // above kMaxPaletteFileSize
    BadHeader,    // GIMP: no "GIMP Palette" line; ASE: no "ASEF" 1.x signature
    BadLine,      // GIMP or hex list: line `where` is no colour
    BadChannel,   // GIMP: a channel of line `where` is outside 0..255
    Truncated,    // ASE: the file ends inside block `where`
    BadBlock,     // ASE: block `where` does not hold what its type says
    BadJson,      // not JSON, or not an array; `where` is the byte offset
    BadJsonEntry, // JSON: entry `where` has no usable "hex" or "rgb"
    NoColors,     // a well-formed file without any colour
};

struct PaletteReadResult {
    PaletteFault fault = PaletteFault::None;
    std::size_t where = 0;   // 1-based line, block or entry; a byte offset for BadJson
    Palette colors;          // in file order; empty on a fault
    std::size_t skipped = 0; // ASE entries in LAB or an unknown model, left out
    bool ok() const { return fault == PaletteFault::None; }
};

// Larger palette files are refused before a byte is read.
inline constexpr std::uintmax_t kMaxPaletteFileSize = 16 * 1024 * 1024;

// The kind bytes are in, by their signature: "GIMP Palette" and "ASEF"
// starts, JSON's "[" as the first character that is not white space;
// nothing else is recognised.
std::optional<PaletteKind> paletteKindOf(std::string_view bytes);

PaletteReadResult parseGimpPalette(std::string_view bytes);
PaletteReadResult parseAsePalette(std::string_view bytes);
PaletteReadResult parseJsonPalette(std::string_view bytes);
PaletteReadResult parseHexList(std::string_view bytes);
PaletteReadResult parsePalette(PaletteKind kind, std::string_view bytes);

// The bytes of a regular file of at most maxSize bytes; TooLarge without
// reading when it is bigger, Unreadable when it cannot be read.
PaletteFault readFileBytes(const std::filesystem::path& file, std::string& bytes,
                           std::uintmax_t maxSize = kMaxPaletteFileSize);

} // namespace tinqua::history
