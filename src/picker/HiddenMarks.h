// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Takes the picker's inverted marks off the back buffer for a scope and puts
// them back when the scope ends, at the place the picker state then holds.
// Inverting twice restores every pixel, so the pair must always close, also
// when the scope ends by an exception: a lone toggle leaves a stray mark.

#include "PickerController.h"

namespace tinqua::picker {

class HiddenMarks {
public:
    enum Marks { Circle, CircleAndTicks };

    HiddenMarks(PickerController& picker, Marks marks) : picker_(picker), marks_(marks) {
        toggle();
    }
    ~HiddenMarks() { toggle(); }
    HiddenMarks(const HiddenMarks&) = delete;
    HiddenMarks& operator=(const HiddenMarks&) = delete;

private:
    void toggle() {
        picker_.DrawPicker();
        if (marks_ == CircleAndTicks)
            picker_.DrawStripMarkers(picker_.stripRow());
    }

    PickerController& picker_;
    Marks marks_;
};

} // namespace tinqua::picker
