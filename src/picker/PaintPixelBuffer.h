// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Putting a 24-bit bottom-up buffer on the main window's back buffer.

#include "PixelBuffer.h"

class QImage;

namespace tinqua::picker {

// Copies the |width| x |height| image held in `buffer` (rows padded to four
// bytes, bottom row first) to `target` with its top-left image pixel at
// (x, y). A negative width or height mirrors along that axis: image column c
// lands at x + c, or x - c when width < 0; image row k (0 = top) at y + k, or
// y - k when height < 0. Pixels falling outside the target are dropped, and a
// buffer too small for the stated size paints nothing.
// `halftone` only matters on palette displays; on the true-colour back buffer
// the pixels land unchanged.
void PaintPixelBuffer(QImage& target, const PixelBuffer& buffer, int x, int y, int width,
                      int height, bool halftone);

} // namespace tinqua::picker
