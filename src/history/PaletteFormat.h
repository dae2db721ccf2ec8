// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The file types the history is exported to and imported from: the
// program's own history file and palettes other programs read.

#include <optional>
#include <string_view>

namespace tinqua::history {

enum class PaletteFormat {
    HistoryFile, // *.tqc, the program's own
    Gimp,        // *.gpl: GIMP, Inkscape, Krita, Scribus
    Ase,         // *.ase: Adobe Swatch Exchange 1.0
    Css,         // *.css: custom properties on :root
    Scss,        // *.scss: variables
    TailwindJs,  // *.js: a Tailwind theme object
    TailwindCss, // *.css: Tailwind 4's @theme block
    Json,        // *.json: [{"name", "hex", "rgb"}]
    HexList,     // *.txt: one hex colour a line
};

// In the order of the save dialog's type list; the history file first.
inline constexpr PaletteFormat kExportFormats[] = {
    PaletteFormat::HistoryFile, PaletteFormat::Gimp, PaletteFormat::Ase,
    PaletteFormat::Css,         PaletteFormat::Scss, PaletteFormat::TailwindJs,
    PaletteFormat::TailwindCss, PaletteFormat::Json, PaletteFormat::HexList,
};

// The types an import reads, in the open dialog's order.
inline constexpr PaletteFormat kImportFormats[] = {
    PaletteFormat::HistoryFile, PaletteFormat::Gimp,    PaletteFormat::Ase,
    PaletteFormat::Json,        PaletteFormat::HexList,
};

// The extension without its dot ("gpl"); both CSS forms share "css".
std::string_view extensionOf(PaletteFormat format);

// The type a file name's extension names, compared without regard to case;
// ".css" names the plain custom properties. Nothing for another extension.
std::optional<PaletteFormat> formatOfFileName(std::string_view fileName);

} // namespace tinqua::history
