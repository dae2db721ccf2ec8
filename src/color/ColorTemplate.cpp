// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ColorTemplate.h"

#include "ColorFields.h"

#include <algorithm>

namespace tinqua::ColorTemplate {
namespace {

// ".Nf" with one digit N; kAsPrinted for nothing at all.
bool readPrecision(std::string_view precision, int& decimals) {
    // Exactly three characters with a digit from 0 to kMaxDecimals: ".1f" gives 1, while an empty
    // precision (as in "{name:}") or ".10f" fails. On failure decimals is left untouched.
    if (precision.size() != 3 || precision[0] != '.' || precision[2] != 'f' || precision[1] < '0' ||
        precision[1] > '0' + ColorFields::kMaxDecimals)
        return false;
    decimals = precision[1] - '0';
    return true;
}

void addText(Parsed& parsed, std::string_view text) {
    if (text.empty())
        return;
    // Consecutive text joins the last piece, and a new piece starts only after a field, so no two
    // text pieces are adjacent and none is empty.
    if (parsed.pieces.empty() || !parsed.pieces.back().field.empty())
        parsed.pieces.push_back({});
    parsed.pieces.back().text += text;
}

void addUnknown(Parsed& parsed, std::string_view written) {
    addText(parsed, written);
    // The literal stays in the output, and each distinct spelling is listed only the first time it
    // appears.
    if (std::find(parsed.unknown.begin(), parsed.unknown.end(), written) == parsed.unknown.end())
        parsed.unknown.emplace_back(written);
}

} // namespace

Parsed parse(std::string_view pattern) {
    Parsed parsed;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t brace = pattern.find_first_of("{}", i);
        if (brace == std::string_view::npos) {
            addText(parsed, pattern.substr(i));
            break;
        }
        addText(parsed, pattern.substr(i, brace - i));
        // A doubled brace is the brace itself; a lone '}' is just text.
        if (brace + 1 < pattern.size() && pattern[brace + 1] == pattern[brace]) {
            addText(parsed, pattern.substr(brace, 1));
            i = brace + 2;
            continue;
        }
        if (pattern[brace] == '}') {
            addText(parsed, "}");
            i = brace + 1;
            continue;
        }
        const std::size_t close = pattern.find('}', brace + 1);
        if (close == std::string_view::npos) {
            // An unmatched '{' makes the rest of the pattern one unknown literal and ends parsing.
            addUnknown(parsed, pattern.substr(brace));
            break;
        }
        const std::string_view written = pattern.substr(brace, close + 1 - brace);
        const std::string_view inner = written.substr(1, written.size() - 2);
        const std::size_t colon = inner.find(':');
        // Without a colon, substr(0, npos) takes the whole inner text as the name.
        const std::string_view name = inner.substr(0, colon);
        int decimals = ColorFields::kAsPrinted;
        const ColorFields::Field* field = ColorFields::findField(name);
        const bool hex = field && (field->kind == ColorFields::Kind::HexLower ||
                                   field->kind == ColorFields::Kind::HexUpper);
        // Hex fields accept no precision at all; any other field followed by a colon needs a valid
        // ".Nf".
        if (!field || (colon != std::string_view::npos &&
                       (hex || !readPrecision(inner.substr(colon + 1), decimals)))) {
            addUnknown(parsed, written);
        } else {
            Piece piece;
            // The name comes from the field record rather than from pattern, so the piece does not
            // point into the caller's text.
            piece.field = field->name;
            piece.decimals = decimals;
            parsed.pieces.push_back(piece);
        }
        i = close + 1;
    }
    return parsed;
}

std::string render(const Parsed& parsed, ColorRef color) {
    const ColorFields::Values values(color);
    std::string text;
    for (const Piece& piece : parsed.pieces)
        text += piece.field.empty() ? piece.text
                                    : values.text(piece.field, piece.decimals).value_or("");
    return text;
}

Rendered render(std::string_view pattern, ColorRef color) {
    Parsed parsed = parse(pattern);
    // The braced list is evaluated left to right, so rendering finishes before unknown is moved
    // out.
    return {render(parsed, color), std::move(parsed.unknown)};
}

} // namespace tinqua::ColorTemplate
