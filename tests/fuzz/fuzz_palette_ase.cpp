// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The Adobe Swatch Exchange reader on any bytes (see PaletteReaderFuzz.h).
#include "PaletteReaderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzPaletteReader(tinqua::history::PaletteKind::Ase, data, size);
}
