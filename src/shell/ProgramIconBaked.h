#pragma once
// The icon at each of ProgramIcon::kWindowSizes as image(size) drew it when
// the program was built: premultiplied ARGB32 pixels, row by row. The build
// writes their definition (make_icons --baked) into its own tree.

#include "ProgramIcon.h"

#include <array>
#include <cstdint>

namespace tinqua::ProgramIcon {

// kBakedPixels[i] holds kWindowSizes[i] x kWindowSizes[i] pixels.
extern const std::array<const std::uint32_t*, kWindowSizes.size()> kBakedPixels;

} // namespace tinqua::ProgramIcon
