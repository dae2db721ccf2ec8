// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Any list of colours and names, written as a GIMP palette, an ASE file and
// JSON, reads back as the same list: read(write(list)) == list. The input
// is cut into records of three channel bytes, a name length and the name.
#include "history/PaletteNames.h"
#include "history/PaletteReader.h"
#include "history/PaletteWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace tinqua::history;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Palette palette;
    std::size_t at = 0;
    while (at + 4 <= size) {
        const tinqua::ColorRef color = tinqua::makeColorRef(data[at], data[at + 1], data[at + 2]);
        const std::size_t length = std::min<std::size_t>(data[at + 3], size - at - 4);
        const std::string_view name(reinterpret_cast<const char*>(data) + at + 4, length);
        // Names as the writers keep them; cleaning twice changes nothing.
        const std::string clean = cleanPaletteName(name);
        if (cleanPaletteName(clean) != clean)
            std::abort();
        palette.push_back({clean, color});
        at += 4 + length;
    }
    if (palette.empty())
        return 0;
    const std::pair<PaletteFormat, PaletteKind> formats[] = {
        {PaletteFormat::Gimp, PaletteKind::Gimp},
        {PaletteFormat::Ase, PaletteKind::Ase},
        {PaletteFormat::Json, PaletteKind::Json},
    };
    for (const auto& [format, kind] : formats) {
        const std::string written = formatPalette(format, palette, "fuzz");
        if (paletteKindOf(written) != kind)
            std::abort();
        const PaletteReadResult read = parsePalette(kind, written);
        if (!read.ok() || read.skipped != 0 || read.colors != palette)
            std::abort();
    }
    return 0;
}
