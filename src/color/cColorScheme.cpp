#include "cColorScheme.h"

#include "Rounding.h"

#include <algorithm>

namespace tinqua {

void cColorScheme::setSelectedColor(ColorRef color) {
    m_selectedColor = color;
    m_selected.red = static_cast<std::uint8_t>(color & 0xFF);
    m_selected.green = static_cast<std::uint8_t>((color >> 8) & 0xFF);
    m_selected.blue = static_cast<std::uint8_t>((color >> 16) & 0xFF);
    m_inverted.red = static_cast<std::uint8_t>(255 - m_selected.red);
    m_inverted.green = static_cast<std::uint8_t>(255 - m_selected.green);
    m_inverted.blue = static_cast<std::uint8_t>(255 - m_selected.blue);
    // The weights add up to 254, so white gives 254; the sum is a multiple of
    // 1/255 and never lies halfway, but the order of the terms is kept anyway.
    const double grey = 150.0 * m_selected.green / 255.0 + 76.0 * m_selected.red / 255.0 +
                        28.0 * m_selected.blue / 255.0;
    m_greyLevel = static_cast<std::int32_t>(roundHalfEven(grey));
}

ColorRef cColorScheme::GreyScale() const {
    return makeColorRef(m_greyLevel, m_greyLevel, m_greyLevel);
}

ColorRef cColorScheme::InvertedColor() const {
    return makeColorRef(m_inverted.red, m_inverted.green, m_inverted.blue);
}

ColorRef cColorScheme::DarkenColor(std::int32_t Amount) const {
    return darken(m_selected, Amount);
}

ColorRef cColorScheme::LightenColor(std::int32_t Amount) const {
    return lighten(m_selected, Amount);
}

ColorRef cColorScheme::DarkenInvertedColor(std::int32_t Amount) const {
    return darken(m_inverted, Amount);
}

ColorRef cColorScheme::LightenInvertedColor(std::int32_t Amount) const {
    return lighten(m_inverted, Amount);
}

ColorRef cColorScheme::darken(const Channels& channels, std::int32_t amount) {
    const int offset = toByte(amount);
    return makeColorRef(std::max(channels.red - offset, 0), std::max(channels.green - offset, 0),
                        std::max(channels.blue - offset, 0));
}

ColorRef cColorScheme::lighten(const Channels& channels, std::int32_t amount) {
    const int offset = toByte(amount);
    return makeColorRef(std::min(channels.red + offset, 255),
                        std::min(channels.green + offset, 255),
                        std::min(channels.blue + offset, 255));
}

} // namespace tinqua
