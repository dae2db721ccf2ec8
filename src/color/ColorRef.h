// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The packed colour value every subsystem passes around, and the records
// of its other forms.

#include <cstdint>

namespace tinqua {

// R + G*256 + B*65536, each channel 0..255; the top byte is 0 for every
// colour the program makes.
using ColorRef = std::int32_t;

constexpr ColorRef kMaxColorRef = 0xFFFFFF;

// Packs three channels (0..255 each) into a ColorRef.
constexpr ColorRef makeColorRef(int red, int green, int blue) {
    return red + green * 256 + blue * 65536;
}

struct RGBColor {
    std::int32_t Red = 0;
    std::int32_t Green = 0;
    std::int32_t Blue = 0;
    friend bool operator==(const RGBColor&, const RGBColor&) = default;
};

struct HSBColor {
    float H = 0.0f; // hue, degrees
    float S = 0.0f; // saturation, percent
    float B = 0.0f; // brightness, percent
};

struct CMYKColor {
    std::int16_t Cyan = 0;
    std::int16_t Magenta = 0;
    std::int16_t Yellow = 0;
    std::int16_t Black = 0;
    friend bool operator==(const CMYKColor&, const CMYKColor&) = default;
};

// Three 16-bit channels, as SplitColor and HSBToRGB hand them out one by one.
struct Channels16 {
    std::int16_t R = 0;
    std::int16_t G = 0;
    std::int16_t B = 0;
    friend bool operator==(const Channels16&, const Channels16&) = default;
};

} // namespace tinqua
