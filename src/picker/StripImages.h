// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The three strip images (15 x 256, one colour per row), built into fresh
// 24-bit buffers of 256 rows x 48 bytes. The strip is shown upside down, so
// memory row v is the window row y = 10 + v.

#include "PixelBuffer.h"

#include <cstddef>
#include <cstdint>

namespace tinqua::picker {

// Hue mode: red, magenta, blue, cyan, green, yellow, red from top to bottom.
PixelBuffer DrawHueStrip(bool webSafeOnly);

// Saturation mode: the hue colour R, G, B at brightness b (0..1) on top,
// fading to the grey 255 * b at the bottom.
PixelBuffer DrawSaturationStrip(std::int16_t R, std::int16_t G, std::int16_t B, float b,
                                bool webSafeOnly);

// Brightness mode: the colour R, G, B (at full brightness) on top, black at the bottom.
PixelBuffer DrawBrightnessStrip(std::int16_t R, std::int16_t G, std::int16_t B, bool webSafeOnly);

// The same images put straight onto 0xffRRGGBB pixels, landing as the
// buffers do at the strip's place: topLeft is the strip's top-left window
// pixel, pixelsPerLine the distance between window rows.
void PlaceHueStrip(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, bool webSafeOnly);
void PlaceSaturationStrip(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, std::int16_t R,
                          std::int16_t G, std::int16_t B, float b, bool webSafeOnly);
void PlaceBrightnessStrip(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, std::int16_t R,
                          std::int16_t G, std::int16_t B, bool webSafeOnly);

} // namespace tinqua::picker
