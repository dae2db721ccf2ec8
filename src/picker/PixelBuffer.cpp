// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "PixelBuffer.h"

#include <algorithm>

namespace tinqua::picker {

// Members are initialised in declaration order, so stride_ is computed from the clamped width_,
// and bytes_ from stride_ and height_.
PixelBuffer::PixelBuffer(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), stride_(strideFor(width_)),
      bytes_(static_cast<std::size_t>(stride_) * height_, 0) {}

int PixelBuffer::strideFor(int width) {
    // For width 15, the 45 bytes round up to 48.
    return (std::max(width, 0) * 3 + 3) / 4 * 4;
}

} // namespace tinqua::picker
