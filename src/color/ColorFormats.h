// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Colour texts for other programs: CSS forms, hexadecimal, the other colour
// spaces designers name and the packed decimal values. Each takes the packed
// colour and gives the whole text; each is a ColorTemplate of ColorFields.

#include "ColorRef.h"

#include <optional>
#include <string>
#include <string_view>

namespace tinqua::ColorFormats {

// The first five keep their numbers: they were the only ones once.
enum class Format {
    Hex,
    Rgb,
    Hsl,
    Oklch,
    Decimal, // the packed ColorRef (Windows COLORREF): blue x 65536 + green x 256 + red
    HexPlain,
    HexUpper,
    Hwb,
    Hsv,
    Cmyk,
    Lab,
    Lch,
    Oklab,
    Xyz,
    RgbInt, // red x 65536 + green x 256 + blue, as web tools read a number
};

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

// The template a format is printed by, e.g. "lab({lab_l} {lab_a} {lab_b})".
std::string_view formatPattern(Format format);

// The format of a name ("hex", "rgb", "lab", "rgb-int", ...), if any.
std::optional<Format> formatFromName(std::string_view name);

// What --pick prints: a named format, or a template of the user's.
struct Output {
    Format format = Format::Hex;
    std::optional<std::string> pattern;
};

std::string formatColor(ColorRef color, const Output& output);

// "template:" followed by the template.
constexpr std::string_view kTemplatePrefix = "template:";

// A format's name or "template:..." (the template may be anything), if either.
std::optional<Output> outputFromName(std::string_view name);

// The format of a text exactly as one of the forms above prints a colour
// (lower-case hex, single spaces, numbers in range and without needless
// zeros), if any: so that nothing else passes for a colour.
std::optional<Format> formatOfText(std::string_view text);

// Every format name, as a list for messages: "hex, hex-plain, ..., decimal".
std::string formatNames();

} // namespace tinqua::ColorFormats
