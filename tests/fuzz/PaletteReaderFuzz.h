// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// What every palette reader must do with any bytes: no crash, no hang, and
// a result that grows no faster than the file (a colour costs the file at
// least three bytes; a name at most three times its bytes, as U+FFFD for a
// bad byte).
#include "history/PaletteReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

inline int fuzzPaletteReader(tinqua::history::PaletteKind kind, const std::uint8_t* data,
                             std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tinqua::history::PaletteReadResult result = tinqua::history::parsePalette(kind, bytes);
    if (!result.ok() && !result.colors.empty())
        std::abort();
    if (result.colors.size() > size / 3)
        std::abort();
    std::size_t nameBytes = 0;
    for (const tinqua::history::PaletteColor& color : result.colors)
        nameBytes += color.name.size();
    if (nameBytes > 3 * size)
        std::abort();
    return 0;
}
