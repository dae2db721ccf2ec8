// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Colours given as three channels in 0..1 (as desktop services answer them)
// turned into the program's packed form.

#include "ColorRef.h"

#include <optional>

namespace tinqua {

// Each channel clamped to 0..1 and scaled with round(v * 255), half to even;
// truncation would turn 18/255 (0.0705882...) into 17. No colour when a
// channel is not a finite number.
std::optional<ColorRef> colorRefFromUnitChannels(double red, double green, double blue);

} // namespace tinqua
