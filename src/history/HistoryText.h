// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The texts of the colour history: an entry's display text and the four
// formats an entry is copied to the clipboard in.

#include "color/ColorRef.h"

#include <cstdint>
#include <string>

namespace tinqua::history {

// "R:255 G:128 B:0": decimal channels, no blank after a colon.
std::string HistoryEntryText(std::int32_t red, std::int32_t green, std::int32_t blue);

enum class CopyFormat {
    StandardHex = 0, // "#ff8000", red first
    InvertedHex = 1, // "#0080ff", blue first
    Rgb = 2,         // "RGB(255, 128, 0)"
    LongValue = 3,   // "33023"
};
inline constexpr int kCopyFormatCount = 4;

// The clipboard text of copy format index for color; empty for an index
// outside 0..3. The channels are taken arithmetically (mod and floor), so a
// colour outside 0..FFFFFF, as a hand-edited file may hold, still gives a text.
std::string copyFormatText(int index, ColorRef color);

} // namespace tinqua::history
