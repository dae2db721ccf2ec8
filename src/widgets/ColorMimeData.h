// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Colours on the clipboard and in drag and drop: Qt's colour data
// ("application/x-color") and the text "#rrggbb", so colours travel to and
// from other programs.

#include "color/ColorRef.h"

#include <optional>

class QMimeData;

namespace tinqua::widgets {

// The data for a colour; the caller owns it.
QMimeData* colorMimeData(ColorRef color);

// The colour the data carries: the colour data first, else a text of exactly
// "#" and six hexadecimal digits (either case, blanks around allowed).
std::optional<ColorRef> colorFromMimeData(const QMimeData* data);

} // namespace tinqua::widgets
