// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "NearestName.h"

#include "HexText.h"
#include "modNamedColors.h"

#include <limits>

namespace tinqua::NearestName {
// Tries each '#' in turn, skipping any with fewer than six characters after it. In "A#x,#00FF00",
// the first '#' is followed by "x,#00F", which fails, so the second gives 0x00FF00.
std::optional<ColorRef> lineColor(const std::string& line) {
    for (std::size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at + 1)) {
        if (line.size() - at >= 7) {
            if (const auto color = hexTextToColorRef(std::string_view(line).substr(at + 1, 6)))
                return color;
        }
    }
    return std::nullopt;
}

// Entries keep the line's index into the copied lines_ rather than its text. They are pushed in
// table order, which the first-wins rule in nearestLine relies on.
Index::Index(const std::vector<std::string>& lines) : lines_(lines) {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (const std::optional<ColorRef> color = lineColor(lines_[i]))
            entries_.push_back({ColorSpaces::toOkLab(*color), i});
    }
}

std::optional<std::string> Index::nearestLine(ColorRef color) const {
    const ColorSpaces::OkLab wanted = ColorSpaces::toOkLab(color);
    double best = std::numeric_limits<double>::infinity();
    const Entry* nearest = nullptr;
    for (const Entry& entry : entries_) {
        // Strictly less: the first of equally near entries stays.
        const double distance = ColorSpaces::okLabDistanceSquared(wanted, entry.lab);
        // Squared distances order entries the same way as true distances, so no square root is
        // needed.
        if (distance < best) {
            best = distance;
            nearest = &entry;
        }
    }
    if (!nearest)
        return std::nullopt;
    return lines_[nearest->line];
}

std::string closeToName(ColorRef color) {
    const std::vector<std::string>* table = modNamedColors::NamedColors();
    // An exact table line for the colour's hex text means no nearest name is given.
    if (!table || !modNamedColors::FindNamedColor(colorRefToHexText(color)).empty())
        return {};
    // Built again only when another table was loaded since.
    static std::optional<Index> cached;
    // Compares the whole cached table with the loaded one on every call. The OKLab conversion of
    // every line is redone only when they differ.
    if (!cached || cached->lines() != *table)
        cached.emplace(*table);
    const std::optional<std::string> line = cached->nearestLine(color);
    return line ? modNamedColors::NamedColorName(*line) : std::string();
}

} // namespace tinqua::NearestName
