// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The named colour nearest to any colour, by OKLab distance, for colours
// the named-colour table holds no exact line for.

#include "ColorRef.h"
#include "ColorSpaces.h"

#include <optional>
#include <string>
#include <vector>

namespace tinqua::NearestName {

// The table's colours in OKLab, worked out once: a search is then one pass
// of subtractions over a few hundred entries.
class Index {
public:
    // Lines as the named-colour table holds them ("Name,...#RRGGBB..."); lines
    // without a readable "#RRGGBB" are left out.
    explicit Index(const std::vector<std::string>& lines);

    // The table line nearest to color; on equal distances the first in the
    // table. Nothing for an empty table.
    std::optional<std::string> nearestLine(ColorRef color) const;
    // Entries with a colour.
    std::size_t size() const { return entries_.size(); }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    struct Entry {
        ColorSpaces::OkLab lab;
        std::size_t line;
    };
    std::vector<std::string> lines_;
    std::vector<Entry> entries_;
};

// The colour of a table line: its first readable "#RRGGBB".
std::optional<ColorRef> lineColor(const std::string& line);

// The name of the loaded named-colour table's colour nearest to color, for
// a colour the table has no line for; empty when it has one (its own name
// is shown then) or no table is loaded.
std::string closeToName(ColorRef color);

} // namespace tinqua::NearestName
