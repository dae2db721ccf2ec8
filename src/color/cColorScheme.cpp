// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "cColorScheme.h"

#include "Rounding.h"

#include <algorithm>

namespace tinqua {

// Red is read from the low byte, green from the next and blue from the third, and each inverted
// channel is 255 minus its selected one: 0x00FF8040 gives red 0x40, green 0x80, blue 0xFF and
// inverted red 0xBF. Every getter reads these cached fields, so until this runs every channel
// field is zero.
void cColorScheme::setSelectedColor(ColorRef color) {
    selectedColor_ = color;
    selected_.red = static_cast<std::uint8_t>(color & 0xFF);
    selected_.green = static_cast<std::uint8_t>((color >> 8) & 0xFF);
    selected_.blue = static_cast<std::uint8_t>((color >> 16) & 0xFF);
    inverted_.red = static_cast<std::uint8_t>(255 - selected_.red);
    inverted_.green = static_cast<std::uint8_t>(255 - selected_.green);
    inverted_.blue = static_cast<std::uint8_t>(255 - selected_.blue);
    // The weights add up to 254, so white gives 254; the sum is a multiple of
    // 1/255 and never lies halfway, but the order of the terms is kept anyway.
    const double grey = 150.0 * selected_.green / 255.0 + 76.0 * selected_.red / 255.0 +
                        28.0 * selected_.blue / 255.0;
    // The sum lies in 0..254, so the cast to int32 always fits.
    greyLevel_ = static_cast<std::int32_t>(roundHalfEven(grey));
}

ColorRef cColorScheme::GreyScale() const {
    return makeColorRef(greyLevel_, greyLevel_, greyLevel_);
}

ColorRef cColorScheme::InvertedColor() const {
    return makeColorRef(inverted_.red, inverted_.green, inverted_.blue);
}

ColorRef cColorScheme::DarkenColor(std::int32_t Amount) const {
    return darken(selected_, Amount);
}

ColorRef cColorScheme::LightenColor(std::int32_t Amount) const {
    return lighten(selected_, Amount);
}

ColorRef cColorScheme::DarkenInvertedColor(std::int32_t Amount) const {
    return darken(inverted_, Amount);
}

ColorRef cColorScheme::LightenInvertedColor(std::int32_t Amount) const {
    return lighten(inverted_, Amount);
}

// Each channel drops by the same offset and stops at 0: a channel of 40 darkened by 100 gives 0,
// while one of 200 gives 100.
ColorRef cColorScheme::darken(const Channels& channels, std::int32_t amount) {
    const int offset = toByte(amount);
    return makeColorRef(std::max(channels.red - offset, 0), std::max(channels.green - offset, 0),
                        std::max(channels.blue - offset, 0));
}

// The same shape as darken, but the channels rise and stop at 255, so 200 lightened by 100 gives
// 255.
ColorRef cColorScheme::lighten(const Channels& channels, std::int32_t amount) {
    const int offset = toByte(amount);
    return makeColorRef(std::min(channels.red + offset, 255),
                        std::min(channels.green + offset, 255),
                        std::min(channels.blue + offset, 255));
}

} // namespace tinqua
