// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ColorFields.h"

#include "ColorSpaces.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace tinqua::ColorFields {
namespace {

using enum Kind;

// kBig is the largest six-digit hexadecimal value, the upper end of hex, HEX, int and colorref.
constexpr double kAngle = 360.0;
constexpr double kBig = 0xFFFFFF;

// Order matters: text() finds a field's group from its index through kGroupStarts, and
// groupNumbers returns each group's numbers in this order, so a field that is added or moved needs
// both kept in step.
constexpr std::array<Field, kFieldCount> kFields{{
    {"r", Number, 0, 0, 255},          {"g", Number, 0, 0, 255},
    {"b", Number, 0, 0, 255},          {"hex", HexLower, 0, 0, kBig},
    {"HEX", HexUpper, 0, 0, kBig},     {"int", Number, 0, 0, kBig},
    {"colorref", Number, 0, 0, kBig},  {"h", Hue, 0, 0, kAngle},
    {"s", Number, 0, 0, 100},          {"l", Number, 0, 0, 100},
    {"hsv_h", Hue, 0, 0, kAngle},      {"hsv_s", Number, 0, 0, 100},
    {"hsv_v", Number, 0, 0, 100},      {"hwb_h", Hue, 0, 0, kAngle},
    {"hwb_w", Number, 0, 0, 100},      {"hwb_b", Number, 0, 0, 100},
    {"cmyk_c", Number, 0, 0, 100},     {"cmyk_m", Number, 0, 0, 100},
    {"cmyk_y", Number, 0, 0, 100},     {"cmyk_k", Number, 0, 0, 100},
    {"lab_l", Number, 2, 0, 100},      {"lab_a", Number, 2, -160, 160},
    {"lab_b", Number, 2, -160, 160},   {"lch_l", Number, 2, 0, 100},
    {"lch_c", Number, 2, 0, 160},      {"lch_h", Hue, 2, 0, kAngle},
    {"oklab_l", Number, 1, 0, 100},    {"oklab_a", Number, 4, -0.5, 0.5},
    {"oklab_b", Number, 4, -0.5, 0.5}, {"oklch_l", Number, 1, 0, 100},
    {"oklch_c", Number, 4, 0, 1},      {"oklch_h", Hue, 2, 0, kAngle},
    {"xyz_x", Number, 4, 0, 1.1},      {"xyz_y", Number, 4, 0, 1.1},
    {"xyz_z", Number, 4, 0, 1.1},
}};

// Chroma below what the printed decimals show makes a grey, whose hue is 0.
constexpr double kLchGrey = 0.005;
// oklch_c prints four decimals against lch_c's two, so its grey limit is a hundred times smaller.
constexpr double kOkLchGrey = 0.00005;

std::string fixed(double value, int decimals) {
    // Whole numbers round half away from zero, as the CSS texts always have.
    if (decimals == 0)
        value = std::round(value);
    // to_chars: the C locale's point whatever locale the program runs in.
    std::array<char, 64> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value,
                                   std::chars_format::fixed, decimals);
    std::string result(text.data(), end.ptr);
    // A negative value that rounds to zero, such as -0.001 at two decimals giving "-0.00", loses
    // its sign.
    if (result.find_first_of("123456789") == std::string::npos && result.front() == '-')
        result.erase(0, 1);
    return result;
}

// Drops the trailing zeros after a point and then a bare point: "12.50" gives "12.5" and "3.00"
// gives "3"; a text without a point, such as "100", is left as it is.
std::string trimmed(std::string text) {
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

// Red comes from the low byte and is printed first: a ColorRef of 0x0000FF gives "ff0000". Eight
// characters hold the six digits and the terminator.
std::string hexDigits(ColorRef color, bool upper) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), upper ? "%02X%02X%02X" : "%02x%02x%02x", color & 0xFF,
                  (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    return text.data();
}

// Below the grey limit both chroma and hue become 0, so a near-grey prints chroma 0 and hue 0
// rather than the hue of a chroma too small to show.
void polar(double& chroma, double& hue, double grey) {
    if (chroma < grey) {
        chroma = 0.0;
        hue = 0.0;
    }
}

} // namespace

const std::array<Field, kFieldCount>& fields() {
    return kFields;
}

// A linear search by exact name; nullptr for a name that is not in the table.
const Field* findField(std::string_view name) {
    const auto found = std::find_if(kFields.begin(), kFields.end(),
                                    [name](const Field& field) { return field.name == name; });
    return found == kFields.end() ? nullptr : &*found;
}

namespace {

// The fields come in groups of up to four, one group per colour form, so
// that a text works out only the forms it shows.
constexpr std::array<std::size_t, 12> kGroupStarts{0, 3, 5, 7, 10, 13, 16, 20, 23, 26, 29, 32};

// The up to four numbers of the group beginning at start, one case per entry of kGroupStarts;
// slots a group does not use stay 0, and start 32 falls to the default XYZ case.
std::array<double, 4> groupNumbers(ColorRef color, std::size_t start) {
    using namespace ColorSpaces;
    const int red = color & 0xFF;
    const int green = (color >> 8) & 0xFF;
    const int blue = (color >> 16) & 0xFF;
    switch (start) {
    case 0:
        return {double(red), double(green), double(blue)};
    case 5:
        return {double(makeColorRef(blue, green, red)), double(color)};
    case 7: {
        const Hsl hsl = toHsl(color);
        return {hsl.h, hsl.s * 100.0, hsl.l * 100.0};
    }
    case 10: {
        const Hsv hsv = toHsv(color);
        return {hsv.h, hsv.s * 100.0, hsv.v * 100.0};
    }
    case 13: {
        const Hwb hwb = toHwb(color);
        return {hwb.h, hwb.w * 100.0, hwb.b * 100.0};
    }
    case 16: {
        // Device CMYK as other programs give it: black from the brightest channel.
        const double black = 1.0 - std::max({red, green, blue}) / 255.0;
        const auto ink = [black](int channel) {
            return black >= 1.0 ? 0.0 : (1.0 - channel / 255.0 - black) / (1.0 - black) * 100.0;
        };
        return {ink(red), ink(green), ink(blue), black * 100.0};
    }
    case 20: {
        const Lab lab = toLab(color);
        return {lab.l, lab.a, lab.b};
    }
    case 23: {
        Lch lch = toLch(toLab(color));
        polar(lch.c, lch.h, kLchGrey);
        return {lch.l, lch.c, lch.h};
    }
    case 26: {
        const OkLab lab = toOkLab(color);
        return {lab.l * 100.0, lab.a, lab.b};
    }
    case 29: {
        OkLch lch = toOkLch(toOkLab(color));
        polar(lch.c, lch.h, kOkLchGrey);
        return {lch.l * 100.0, lch.c, lch.h};
    }
    default: {
        const Xyz xyz = linearToXyzD65(toLinear(color));
        return {xyz.x, xyz.y, xyz.z};
    }
    }
}

} // namespace

Values::Values(ColorRef color) : color_(color) {}

std::optional<std::string> Values::text(std::string_view name, int decimals) const {
    const Field* field = findField(name);
    if (!field || decimals < kAsPrinted || decimals > kMaxDecimals)
        return std::nullopt;
    if (field->kind == HexLower || field->kind == HexUpper) {
        if (decimals != kAsPrinted)
            return std::nullopt;
        return hexDigits(color_, field->kind == HexUpper);
    }
    // upper_bound finds the first group start past the index, and prev steps back to the field's
    // own group: lab_b, at index 22, gives start 20 and slot 2.
    const auto index = static_cast<std::size_t>(field - kFields.data());
    const std::size_t start =
        *std::prev(std::upper_bound(kGroupStarts.begin(), kGroupStarts.end(), index));
    double value = groupNumbers(color_, start)[index - start];
    const int shown = decimals == kAsPrinted ? field->decimals : decimals;
    std::string result = fixed(value, shown);
    // A hue such as 359.9996 printed with two decimals reads "360.00"; subtracting 360 and
    // clamping at 0 prints it again as "0.00".
    if (field->kind == Hue && result.starts_with("360")) {
        value = std::max(0.0, value - kAngle);
        result = fixed(value, shown);
    }
    // Only the as-printed form drops trailing zeros; an explicit precision keeps exactly that many
    // decimals.
    return decimals == kAsPrinted ? trimmed(result) : result;
}

std::string fieldNames() {
    std::string names;
    for (const Field& field : kFields) {
        if (!names.empty())
            names += ", ";
        names += field.name;
    }
    return names;
}

} // namespace tinqua::ColorFields
