// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ColorFormats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <numbers>

namespace tinqua::ColorFormats {
namespace {

struct Channels {
    int red;
    int green;
    int blue;
};

Channels channelsOf(ColorRef color) {
    return {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
}

// Fixed decimals without trailing zeros: 100.0 -> "100", 0.25768 -> "0.2577".
std::string trimmedDecimal(double value, int decimals) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    std::string result(text.data());
    if (result.find('.') != std::string::npos) {
        result.erase(result.find_last_not_of('0') + 1);
        if (result.back() == '.')
            result.pop_back();
    }
    if (result == "-0")
        result = "0";
    return result;
}

std::string wholeNumber(double value) {
    return trimmedDecimal(std::round(value), 0);
}

double linearFromSrgb(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct OkLab {
    double L;
    double a;
    double b;
};

OkLab okLabOf(ColorRef color) {
    const Channels c = channelsOf(color);
    const double r = linearFromSrgb(c.red);
    const double g = linearFromSrgb(c.green);
    const double b = linearFromSrgb(c.blue);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

} // namespace

std::string hexText(ColorRef color) {
    const Channels c = channelsOf(color);
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", c.red, c.green, c.blue);
    return text.data();
}

std::string cssRgb(ColorRef color) {
    const Channels c = channelsOf(color);
    return "rgb(" + std::to_string(c.red) + ' ' + std::to_string(c.green) + ' ' +
           std::to_string(c.blue) + ')';
}

std::string cssHsl(ColorRef color) {
    const Channels c = channelsOf(color);
    const int max = std::max({c.red, c.green, c.blue});
    const int min = std::min({c.red, c.green, c.blue});
    const double lightness = (max + min) / 510.0;
    double hue = 0.0;
    double saturation = 0.0;
    if (max != min) {
        const double delta = (max - min) / 255.0;
        saturation = delta / (1.0 - std::fabs(2.0 * lightness - 1.0));
        const double span = max - min;
        if (max == c.red)
            hue = 60.0 * std::fmod((c.green - c.blue) / span + 6.0, 6.0);
        else if (max == c.green)
            hue = 60.0 * ((c.blue - c.red) / span + 2.0);
        else
            hue = 60.0 * ((c.red - c.green) / span + 4.0);
    }
    double shownHue = std::round(hue);
    if (shownHue >= 360.0)
        shownHue -= 360.0;
    return "hsl(" + wholeNumber(shownHue) + ' ' + wholeNumber(saturation * 100.0) + "% " +
           wholeNumber(lightness * 100.0) + "%)";
}

std::string cssOklch(ColorRef color) {
    const OkLab lab = okLabOf(color);
    double chroma = std::hypot(lab.a, lab.b);
    double hue = 0.0;
    // Greys come out with a chroma of rounding noise and a meaningless hue.
    if (chroma < 0.00005) {
        chroma = 0.0;
    } else {
        hue = std::atan2(lab.b, lab.a) * 180.0 / std::numbers::pi;
        if (hue < 0.0)
            hue += 360.0;
    }
    std::string shownHue = trimmedDecimal(hue, 2);
    if (shownHue == "360")
        shownHue = "0";
    return "oklch(" + trimmedDecimal(lab.L * 100.0, 1) + "% " + trimmedDecimal(chroma, 4) + ' ' +
           shownHue + ')';
}

std::string decimalText(ColorRef color) {
    return std::to_string(color);
}

std::string formatColor(ColorRef color, Format format) {
    switch (format) {
    case Format::Hex:
        return hexText(color);
    case Format::Rgb:
        return cssRgb(color);
    case Format::Hsl:
        return cssHsl(color);
    case Format::Oklch:
        return cssOklch(color);
    case Format::Decimal:
        return decimalText(color);
    }
    return hexText(color);
}

namespace {
constexpr std::array<std::pair<std::string_view, Format>, 5> kNames{{
    {"hex", Format::Hex},
    {"rgb", Format::Rgb},
    {"hsl", Format::Hsl},
    {"oklch", Format::Oklch},
    {"decimal", Format::Decimal},
}};
} // namespace

std::optional<Format> formatFromName(std::string_view name) {
    for (const auto& [known, format] : kNames) {
        if (known == name)
            return format;
    }
    return std::nullopt;
}

namespace {

// Reads a number as trimmedDecimal writes it: no sign, no needless leading
// zero, at most `decimals` digits after a point and no trailing zero there.
std::optional<double> readNumber(std::string_view& text, int decimals) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t length = 0;
    double value = 0.0;
    for (; length < text.size() && isDigit(text[length]) && length < 9; ++length)
        value = value * 10.0 + (text[length] - '0');
    if (length == 0 || (length > 1 && text[0] == '0'))
        return std::nullopt;
    if (length < text.size() && text[length] == '.' && decimals > 0) {
        std::size_t end = length + 1;
        double scale = 1.0;
        while (end < text.size() && isDigit(text[end]) && end - length <= std::size_t(decimals)) {
            scale /= 10.0;
            value += (text[end] - '0') * scale;
            ++end;
        }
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

bool isHexText(std::string_view text) {
    return text.size() == 7 && text[0] == '#' &&
           std::all_of(text.begin() + 1, text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

std::optional<Format> formatOfText(std::string_view text) {
    if (isHexText(text))
        return Format::Hex;
    if (readParts(text, "", {{0, 0xFFFFFF, false, ""}}))
        return Format::Decimal;
    if (readParts(text, "rgb(", {{0, 255, false, " "}, {0, 255, false, " "}, {0, 255, false, ")"}}))
        return Format::Rgb;
    if (readParts(text, "hsl(",
                  {{0, 360, true, " "}, {0, 100, false, "% "}, {0, 100, false, "%)"}}))
        return Format::Hsl;
    // sRGB's chroma stays below 0.33.
    if (readParts(text, "oklch(", {{1, 100, false, "% "}, {4, 1, false, " "}, {2, 360, true, ")"}}))
        return Format::Oklch;
    return std::nullopt;
}

std::string formatNames() {
    std::string names;
    for (const auto& [name, format] : kNames) {
        if (!names.empty())
            names += ", ";
        names += name;
    }
    return names;
}

} // namespace tinqua::ColorFormats
