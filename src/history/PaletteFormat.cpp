// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "PaletteFormat.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace tinqua::history {

// Css and TailwindCss both map to "css", so an extension does not always lead back to a single
// format.
std::string_view extensionOf(PaletteFormat format) {
    switch (format) {
    case PaletteFormat::HistoryFile:
        return "tqc";
    case PaletteFormat::Gimp:
        return "gpl";
    case PaletteFormat::Ase:
        return "ase";
    case PaletteFormat::Css:
    case PaletteFormat::TailwindCss:
        return "css";
    case PaletteFormat::Scss:
        return "scss";
    case PaletteFormat::TailwindJs:
        return "js";
    case PaletteFormat::Json:
        return "json";
    case PaletteFormat::HexList:
        return "txt";
    }
    // Reached only for a value outside the enumerators.
    return {};
}

std::optional<PaletteFormat> formatOfFileName(std::string_view fileName) {
    // Both separators count, so "C:\dir.v2\pal" finds no dot in "pal" and gets no format from the
    // folder's dot.
    const std::size_t slash = fileName.find_last_of("/\\");
    const std::string_view name =
        slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    // rfind takes the last dot: "colors.old.GPL" gives "GPL".
    if (dot == std::string_view::npos)
        return std::nullopt;
    std::string extension(name.substr(dot + 1));
    // Lower-cased, so "X.GPL" finds Gimp.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The first format of an extension wins: plain CSS before Tailwind's.
    for (const PaletteFormat format : kExportFormats)
        if (extensionOf(format) == extension)
            return format;
    // Also the answer for a trailing dot, whose empty extension matches no format.
    return std::nullopt;
}

} // namespace tinqua::history
