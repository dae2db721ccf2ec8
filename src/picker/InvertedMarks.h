// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Marks drawn over the picker by inverting the pixels they cover (c becomes
// 255 - c in every channel), so that drawing the same mark again restores
// the image exactly. Pixels outside the image are left alone.

class QImage;

namespace tinqua::picker {

// The outline of a circle of the given radius, one pixel wide, no fill.
void invertCircle(QImage& target, int centreX, int centreY, int radius);

// A horizontal line covering the columns from x1 to x2 (both included), `width`
// rows thick: the rows row - width / 2 .. row + (width - 1) / 2, so a
// two-pixel line covers row - 1 and row, as a pen centred on the row does.
void invertHorizontalLine(QImage& target, int x1, int x2, int row, int width);

} // namespace tinqua::picker
