// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The three field images (256 x 256), one per picker mode, built into fresh
// bottom-up 24-bit buffers. Placement on the window: PickerSurface.

#include "PixelBuffer.h"

#include <cstddef>
#include <cstdint>

namespace tinqua::picker {

// Hue mode: saturation grows to the right, brightness upward, for the hue
// colour R, G, B (full saturation and brightness). Buffer column c is shown
// at x = 10 + c.
PixelBuffer DrawHueField(std::int16_t R, std::int16_t G, std::int16_t B, bool webSafeOnly);

// Saturation mode at saturation s (0..1): hue across, brightness upward.
// Buffer column c is shown mirrored, at x = 265 - c.
PixelBuffer DrawSaturationField(float s, bool webSafeOnly);

// Brightness mode at brightness b (0..1): hue across, saturation upward.
// Buffer column c is shown mirrored, at x = 265 - c.
PixelBuffer DrawBrightnessField(float b, bool webSafeOnly);

// The same images put straight onto 0xffRRGGBB pixels, landing as the
// buffers above do at the field's place: topLeft is the field's top-left
// window pixel, pixelsPerLine the distance between window rows. The saturation
// and brightness fields come out mirrored, as placed.
void PlaceHueField(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, std::int16_t R,
                   std::int16_t G, std::int16_t B, bool webSafeOnly);
void PlaceSaturationField(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, float s,
                          bool webSafeOnly);
void PlaceBrightnessField(std::uint32_t* topLeft, std::ptrdiff_t pixelsPerLine, float b,
                          bool webSafeOnly);

} // namespace tinqua::picker
