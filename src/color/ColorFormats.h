// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Colour texts for other programs: CSS forms, hexadecimal and the packed
// decimal value. Each takes the packed colour and gives the whole text.

#include "ColorRef.h"

#include <optional>
#include <string>
#include <string_view>

namespace tinqua::ColorFormats {

enum class Format { Hex, Rgb, Hsl, Oklch, Decimal };

// "#rrggbb", lower case.
std::string hexText(ColorRef color);

// CSS "rgb(18 52 86)".
std::string cssRgb(ColorRef color);

// CSS "hsl(210 65% 20%)": whole degrees and percents.
std::string cssHsl(ColorRef color);

// CSS "oklch(62.8% 0.2577 29.23)" through OKLab; a grey has chroma and hue 0.
std::string cssOklch(ColorRef color);

// The packed value as a decimal number, e.g. "5649426".
std::string decimalText(ColorRef color);

std::string formatColor(ColorRef color, Format format);

// The format of a name ("hex", "rgb", "hsl", "oklch", "decimal"), if any.
std::optional<Format> formatFromName(std::string_view name);

// The format of a text exactly as one of the forms above prints a colour
// (lower-case hex, single spaces, numbers in range and without needless
// zeros), if any: so that nothing else passes for a colour.
std::optional<Format> formatOfText(std::string_view text);

// Every format name, as a list for messages: "hex, rgb, hsl, oklch, decimal".
std::string formatNames();

} // namespace tinqua::ColorFormats
