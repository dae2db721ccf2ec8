// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// One entry of the colour history as history files hold it.

#include "color/ColorRef.h"

#include <string>

namespace tinqua::history {

struct HistoryEntry {
    // The display text, normally "R:255 G:0 B:0"; kept as the file's bytes.
    std::string Text;
    ColorRef Color = 0;
    friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

} // namespace tinqua::history
