// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Where the picker images sit in the main window's client area (pixels, x right, y down).

namespace tinqua::picker {

// left, top, right, bottom as the picker routines use them.
struct PickerRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The field covers x = 10..265 and y = 10..265, both inclusive (256 x 256).
inline constexpr PickerRect FieldRect{10, 10, 265, 265};

// The strip image covers x = 277..291 and y = 10..265; the right value 292
// is where the strip markers and the strip's pointer region start.
inline constexpr PickerRect StripRect{277, 10, 292, 265};

} // namespace tinqua::picker
