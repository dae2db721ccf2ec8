// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "HistoryText.h"

#include "color/mdlColor.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace tinqua::history {

namespace {

std::int64_t floorDiv256(std::int64_t value) {
    // Rounds toward minus infinity, unlike integer division: -1 gives -1, not 0.
    return static_cast<std::int64_t>(std::floor(static_cast<double>(value) / 256.0));
}

std::string lowerCase(std::string text) {
    // The unsigned char parameter keeps bytes above 0x7F out of the negative range that tolower
    // does not accept.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::string HistoryEntryText(std::int32_t red, std::int32_t green, std::int32_t blue) {
    // Example: (255, 128, 0) gives "R:255 G:128 B:0".
    return "R:" + std::to_string(red) + " G:" + std::to_string(green) +
           " B:" + std::to_string(blue);
}

std::string copyFormatText(int index, ColorRef color) {
    // Mod keeps the sign of the dividend, as C++'s % does; blue takes no mod.
    const std::int64_t upper = floorDiv256(color);
    const auto red = static_cast<std::int32_t>(color % 256);
    const auto green = static_cast<std::int32_t>(upper % 256);
    const auto blue = static_cast<std::int32_t>(floorDiv256(upper));
    switch (index) {
    case static_cast<int>(CopyFormat::StandardHex):
        // The digits are lowered, so the result has the "#ff8000" form.
        return "#" + lowerCase(mdlColor::RGBToHex(red, green, blue));
    case static_cast<int>(CopyFormat::InvertedHex):
        return "#" + lowerCase(mdlColor::RGBToHexBGR(red, green, blue));
    case static_cast<int>(CopyFormat::Rgb):
        return "RGB(" + std::to_string(red) + ", " + std::to_string(green) + ", " +
               std::to_string(blue) + ")";
    case static_cast<int>(CopyFormat::LongValue):
        // The raw value, sign included, with no channel split.
        return std::to_string(color);
    default:
        // Any index other than 0..3 lands here.
        return {};
    }
}

} // namespace tinqua::history
