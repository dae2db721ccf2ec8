// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The user's own colour text: "{r}, {g}, {b}" with a field of ColorFields
// in braces, optionally with a number of decimals ("{l:.1f}"). "{{" and "}}"
// stand for braces. A field that is not known stays as written and is
// reported, so the caller can warn.

#include "ColorRef.h"

#include <string>
#include <string_view>
#include <vector>

namespace tinqua::ColorTemplate {

struct Piece {
    std::string text;       // the literal text; empty for a field
    std::string_view field; // the field's name (from ColorFields' table), empty for text
    int decimals = -1;      // ColorFields::kAsPrinted or 0..kMaxDecimals
};

struct Parsed {
    std::vector<Piece> pieces;
    std::vector<std::string> unknown; // as written, each once, e.g. "{foo}", "{r:x}"
};

Parsed parse(std::string_view pattern);

struct Rendered {
    std::string text;
    std::vector<std::string> unknown;
};

Rendered render(std::string_view pattern, ColorRef color);
// For a template used many times: parsed once.
std::string render(const Parsed& parsed, ColorRef color);

} // namespace tinqua::ColorTemplate
