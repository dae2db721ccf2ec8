// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The colours of a scheme derived from one selected colour: its grey, its
// inverse, and darker and lighter variants of both. A plain calculator made
// for one job and dropped.

#include "ColorRef.h"

#include <cstdint>

namespace tinqua {

class cColorScheme {
public:
    ColorRef SelectedColor() const { return selectedColor_; }
    // Recomputes the grey level and both channel sets.
    void setSelectedColor(ColorRef color);

    ColorRef GreyScale() const;
    ColorRef InvertedColor() const;

    // Amount is a channel offset applied to all three channels; outside
    // 0..255 these raise tinqua::OverflowError.
    ColorRef DarkenColor(std::int32_t Amount) const;
    ColorRef LightenColor(std::int32_t Amount) const;
    ColorRef DarkenInvertedColor(std::int32_t Amount) const;
    ColorRef LightenInvertedColor(std::int32_t Amount) const;

private:
    struct Channels {
        std::uint8_t blue = 0;
        std::uint8_t green = 0;
        std::uint8_t red = 0;
    };

    static ColorRef darken(const Channels& channels, std::int32_t amount);
    static ColorRef lighten(const Channels& channels, std::int32_t amount);

    ColorRef selectedColor_ = 0;
    std::int32_t greyLevel_ = 0;
    Channels selected_;
    Channels inverted_;
};

} // namespace tinqua
