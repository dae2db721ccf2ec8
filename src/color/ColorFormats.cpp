// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ColorFormats.h"

#include "ColorFields.h"
#include "ColorTemplate.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace tinqua::ColorFormats {
namespace {

// One entry per Format: the name users give it and the template that prints it.
struct Named {
    std::string_view name;
    Format format;
    std::string_view pattern;
};

// In the order a list for users shows them.
constexpr std::array<Named, 15> kFormats{{
    {"hex", Format::Hex, "#{hex}"},
    {"hex-plain", Format::HexPlain, "{hex}"},
    {"hex-upper", Format::HexUpper, "#{HEX}"},
    {"rgb", Format::Rgb, "rgb({r} {g} {b})"},
    {"hsl", Format::Hsl, "hsl({h} {s}% {l}%)"},
    {"hwb", Format::Hwb, "hwb({hwb_h} {hwb_w}% {hwb_b}%)"},
    {"hsv", Format::Hsv, "hsv({hsv_h} {hsv_s}% {hsv_v}%)"},
    {"cmyk", Format::Cmyk, "cmyk({cmyk_c}% {cmyk_m}% {cmyk_y}% {cmyk_k}%)"},
    {"lab", Format::Lab, "lab({lab_l} {lab_a} {lab_b})"},
    {"lch", Format::Lch, "lch({lch_l} {lch_c} {lch_h})"},
    {"oklab", Format::Oklab, "oklab({oklab_l}% {oklab_a} {oklab_b})"},
    {"oklch", Format::Oklch, "oklch({oklch_l}% {oklch_c} {oklch_h})"},
    {"xyz", Format::Xyz, "color(xyz-d65 {xyz_x} {xyz_y} {xyz_z})"},
    {"rgb-int", Format::RgbInt, "{int}"},
    {"decimal", Format::Decimal, "{colorref}"},
}};

// A linear search for the entry of format; the format must be listed in kFormats.
const Named& named(Format format) {
    return *std::find_if(kFormats.begin(), kFormats.end(),
                         [format](const Named& entry) { return entry.format == format; });
}

// Each format's template, parsed once: a palette prints thousands of colours.
const ColorTemplate::Parsed& parsed(Format format) {
    // Built on the first call, as a function-local static, and indexed by the Format's value, so
    // each value listed in kFormats must lie below its size of 15.
    static const auto all = [] {
        std::array<ColorTemplate::Parsed, kFormats.size()> result;
        for (const Named& entry : kFormats)
            result[static_cast<std::size_t>(entry.format)] = ColorTemplate::parse(entry.pattern);
        return result;
    }();
    return all[static_cast<std::size_t>(format)];
}

} // namespace

// Shorthands for single formats, each going through formatColor and its cached template.
std::string hexText(ColorRef color) {
    return formatColor(color, Format::Hex);
}

std::string cssRgb(ColorRef color) {
    return formatColor(color, Format::Rgb);
}

std::string cssHsl(ColorRef color) {
    return formatColor(color, Format::Hsl);
}

std::string cssOklch(ColorRef color) {
    return formatColor(color, Format::Oklch);
}

std::string decimalText(ColorRef color) {
    return formatColor(color, Format::Decimal);
}

std::string formatColor(ColorRef color, Format format) {
    return ColorTemplate::render(parsed(format), color);
}

std::string_view formatPattern(Format format) {
    return named(format).pattern;
}

std::optional<Format> formatFromName(std::string_view name) {
    for (const Named& entry : kFormats) {
        if (entry.name == name)
            return entry.format;
    }
    return std::nullopt;
}

// A template given with the output is rendered in place of its format; without one, the named
// format is used.
std::string formatColor(ColorRef color, const Output& output) {
    if (output.pattern)
        return ColorTemplate::render(*output.pattern, color).text;
    return formatColor(color, output.format);
}

// A name beginning with kTemplatePrefix is a template, the rest of the name being the pattern, and
// formatColor then ignores the Hex format stored beside it; any other name must be one of
// kFormats.
std::optional<Output> outputFromName(std::string_view name) {
    if (name.starts_with(kTemplatePrefix))
        return Output{Format::Hex, std::string(name.substr(kTemplatePrefix.size()))};
    if (const auto format = formatFromName(name))
        return Output{*format, std::nullopt};
    return std::nullopt;
}

namespace {

// Reads a number as the fields print it: no sign, no needless leading
// zero, at most `decimals` digits after a point and no trailing zero there.
std::optional<double> readNumber(std::string_view& text, int decimals) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t length = 0;
    double value = 0.0;
    // At most nine digits come before any point, so "1234567890" reads 123456789 and leaves "0"; a
    // leading zero is allowed only on its own, so "07" fails.
    for (; length < text.size() && isDigit(text[length]) && length < 9; ++length)
        value = value * 10.0 + (text[length] - '0');
    if (length == 0 || (length > 1 && text[0] == '0'))
        return std::nullopt;
    // The point is read only when decimals allows any: with decimals 0, "12.5" gives 12 and leaves
    // ".5" for the caller to reject.
    if (length < text.size() && text[length] == '.' && decimals > 0) {
        std::size_t end = length + 1;
        double scale = 1.0;
        // At most decimals digits are read: with 2, "12.345" reads 12.34 and leaves "5", so what
        // follows no longer matches.
        while (end < text.size() && isDigit(text[end]) && end - length <= std::size_t(decimals)) {
            scale /= 10.0;
            value += (text[end] - '0') * scale;
            ++end;
        }
        // A point needs a digit after it and the last digit must not be 0, so "1." and "1.50"
        // fail; text is advanced only on success.
        if (end == length + 1 || text[end - 1] == '0')
            return std::nullopt;
        length = end;
    }
    text.remove_prefix(length);
    return value;
}

bool skip(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected))
        return false;
    text.remove_prefix(expected.size());
    return true;
}

// Numbers with their largest value (inclusive, or exclusive for an angle) and
// what follows each.
struct Part {
    int decimals;
    double limit;
    bool angle;
    std::string_view after;
};

// The whole text must match: the start, then each number followed by its separator, with nothing
// left over. An angle's limit is exclusive, so hsl(360 ...) fails where hsl(359 ...) passes.
bool readParts(std::string_view text, std::string_view start, std::initializer_list<Part> parts) {
    if (!skip(text, start))
        return false;
    for (const Part& part : parts) {
        const auto value = readNumber(text, part.decimals);
        if (!value || *value > part.limit || (part.angle && *value >= part.limit) ||
            !skip(text, part.after))
            return false;
    }
    return text.empty();
}

// Only lowercase digits are accepted, as the hex format prints them.
bool isHexText(std::string_view text) {
    return text.size() == 7 && text[0] == '#' &&
           std::all_of(text.begin() + 1, text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool readField(std::string_view& text, const ColorFields::Field& field) {
    using ColorFields::Kind;
    if (field.kind == Kind::HexLower || field.kind == Kind::HexUpper) {
        const char* digits = field.kind == Kind::HexLower ? "0123456789abcdef" : "0123456789ABCDEF";
        if (text.size() < 6 ||
            text.substr(0, 6).find_first_not_of(digits) != std::string_view::npos)
            return false;
        text.remove_prefix(6);
        return true;
    }
    // A minus is taken only where the range goes below 0; elsewhere it stays in the text and
    // readNumber fails on it.
    const bool negative = field.min < 0.0 && skip(text, "-");
    const auto value = readNumber(text, field.decimals);
    // "-0" is refused because fixed() prints zero without a sign; a hue must also stay below its
    // 360 maximum.
    if (!value || (negative && (*value == 0.0 || -*value < field.min)) || *value > field.max)
        return false;
    return field.kind != Kind::Hue || *value < field.max;
}

// The text exactly as the format's template prints some colour: the same
// words, and each field's number in its range and printed as it would be.
bool matchesPattern(std::string_view text, Format format) {
    // Literal pieces must match word for word and field pieces are read by readField, each
    // consuming its own part of text.
    for (const ColorTemplate::Piece& piece : parsed(format).pieces) {
        if (piece.field.empty() ? !skip(text, piece.text)
                                : !readField(text, *ColorFields::findField(piece.field)))
            return false;
    }
    return text.empty();
}

} // namespace

std::optional<Format> formatOfText(std::string_view text) {
    if (isHexText(text))
        return Format::Hex;
    // A bare integer up to 0xFFFFFF is named Decimal here, before any template is tried, so such
    // text is never reported as rgb-int.
    if (readParts(text, "", {{0, 0xFFFFFF, false, ""}}))
        return Format::Decimal;
    // rgb(255 0 0) passes; rgb(256 0 0) and "rgb(255 0 0 )" do not.
    if (readParts(text, "rgb(", {{0, 255, false, " "}, {0, 255, false, " "}, {0, 255, false, ")"}}))
        return Format::Rgb;
    if (readParts(text, "hsl(",
                  {{0, 360, true, " "}, {0, 100, false, "% "}, {0, 100, false, "%)"}}))
        return Format::Hsl;
    // sRGB's chroma stays below 0.33.
    if (readParts(text, "oklch(", {{1, 100, false, "% "}, {4, 1, false, " "}, {2, 360, true, ")"}}))
        return Format::Oklch;
    for (const Named& entry : kFormats) {
        if (int(entry.format) > int(Format::Decimal) && matchesPattern(text, entry.format))
            return entry.format;
    }
    return std::nullopt;
}

// Comma-separated, in the order of kFormats.
std::string formatNames() {
    std::string names;
    for (const Named& entry : kFormats) {
        if (!names.empty())
            names += ", ";
        names += entry.name;
    }
    return names;
}

} // namespace tinqua::ColorFormats
