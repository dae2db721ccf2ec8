// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The bytes of a palette file in each format other programs read. Text
// formats are UTF-8 without a byte order mark, lines ended by LF.

#include "PaletteColor.h"
#include "PaletteFormat.h"

#include <string>
#include <string_view>

namespace tinqua::history {

// The file's bytes; names are cleaned (cleanPaletteName) on the way, title
// names the palette where the format has a place for it (GIMP's "Name:").
// PaletteFormat::HistoryFile gives nothing: HistoryFile writes those.
std::string formatPalette(PaletteFormat format, const Palette& palette,
                          std::string_view title = "Tinqua");

} // namespace tinqua::history
