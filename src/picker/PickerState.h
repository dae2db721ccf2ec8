// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Where the picker's marks are, shared by the mode handling, the pointer
// handling and the hue, saturation and brightness boxes.

namespace tinqua::picker {

struct PickerState {
    // The window pixel at the centre of the field's circle.
    int FieldMarkerX = 0;
    int FieldMarkerY = 0;
    // The window row of the strip ticks, kept with its fraction; the ticks
    // are drawn at the row rounded half to even.
    float StripMarkerY = 0.0f;
    // False until InitPicker has finished: a chkWeb click then only sets the flag.
    bool PickerReady = false;
};

} // namespace tinqua::picker
