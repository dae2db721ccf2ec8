// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "modColorBox.h"

#include "Rounding.h"

#include <algorithm>

namespace tinqua::modColorBox {

// Example: 0x123456 gives 0x56, 0x34 and 0x12 for R, G and B.
Channels16 SplitColor(ColorRef color) {
    const std::int32_t div1 = color / 256;
    const std::int32_t div2 = div1 / 256;
    return {static_cast<std::int16_t>(color % 256), static_cast<std::int16_t>(div1 % 256),
            static_cast<std::int16_t>(div2 % 256)};
}

HSBColor RGBToHSB(ColorRef color) {
    const Channels16 c = SplitColor(color);
    const double r = c.R, g = c.G, b = c.B;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});

    HSBColor hsb;
    hsb.B = toFloat(max * 100 / 255);
    // Black has no saturation. S is zero exactly when max equals min, so returning early avoids
    // dividing by zero below.
    hsb.S = max == 0 ? 0.0f : toFloat(100 - (min * 100) / max);
    if (hsb.S == 0) {
        hsb.H = 0;
        return hsb;
    }
    const double rc = toFloat((max - r) / (max - min));
    const double gc = toFloat((max - g) / (max - min));
    const double bc = toFloat((max - b) / (max - min));
    double h;
    // Ties go to red, then green. Magenta (255, 0, 255) takes the red branch: h = bc - gc = 0 - 1
    // = -1, times 60 gives -60, and adding 360 gives 300.
    if (max == r)
        h = toFloat(bc - gc);
    else if (max == g)
        h = toFloat(2 + rc - bc);
    else
        h = toFloat(4 + gc - rc);
    h = toFloat(h * 60);
    if (h < 0)
        h = toFloat(h + 360);
    hsb.H = static_cast<float>(h);
    return hsb;
}

Channels16 HSBToRGB(const HSBColor& hsb) {
    const float s = toFloat(static_cast<double>(hsb.S) * 255 / 100);
    const float v = toFloat(static_cast<double>(hsb.B) * 255 / 100);
    if (s == 0) {
        const std::int16_t grey = toInt16(v);
        return {grey, grey, grey};
    }
    const float hSector = toFloat(static_cast<double>(hsb.H) / 60);
    // The sector index picks which of v, p, q and t goes to each channel. A hue of 120 at full
    // saturation and brightness gives i = 2, f = 0, p = t = 0 and q = 255, so the result is (0,
    // 255, 0).
    int i = static_cast<int>(floorValue(hSector));
    const float f = toFloat(static_cast<double>(hSector) - i);
    const double sat = static_cast<double>(s) / 255;
    const float p = toFloat((1 - sat) * v);
    const float q = toFloat((1 - sat * f) * v);
    const float t = toFloat((1 - (1 - static_cast<double>(f)) * sat) * v);
    if (i == 6)
        i = 0; // a hue of 360 is a hue of 0
    float r, g, b;
    switch (i) {
    case 0:
        r = v;
        g = t;
        b = p;
        break;
    case 1:
        r = q;
        g = v;
        b = p;
        break;
    case 2:
        r = p;
        g = v;
        b = t;
        break;
    case 3:
        r = p;
        g = q;
        b = v;
        break;
    case 4:
        r = t;
        g = p;
        b = v;
        break;
    // Sector 5 lands here, and so does any index outside 0..6 that comes from a hue beyond 0..360,
    // such as -1 for a hue of -10.
    default:
        r = v;
        g = p;
        b = q;
        break;
    }
    return {toInt16(r), toInt16(g), toInt16(b)};
}

} // namespace tinqua::modColorBox
