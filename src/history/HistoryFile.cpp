// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "HistoryFile.h"

#include "color/NumberText.h"
#include "color/Rounding.h"

#include <fstream>
#include <functional>
#include <optional>
#include <system_error>

namespace tinqua::history {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The colour field as a 32-bit integer, or nothing when it is not a number
// or does not fit.
std::optional<ColorRef> colorField(std::string_view field) {
    // The form the program writes, up to nine plain digits, read directly:
    // a long file is mostly these.
    if (!field.empty() && field.size() <= 9 &&
        field.find_first_not_of("0123456789") == std::string_view::npos) {
        ColorRef value = 0;
        for (const char digit : field)
            value = value * 10 + (digit - '0');
        return value;
    }
    if (!isNumeric(field))
        return std::nullopt;
    try {
        return toInt32(leadingNumber(field));
    } catch (const OverflowError&) {
        return std::nullopt;
    }
}

// One non-empty line: the text before the first comma and the colour in the
// second comma-separated field (further fields are ignored). False for a
// bad line.
bool parseLine(std::string_view line, HistoryEntries& entries) {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos)
        return false;
    std::string_view rest = line.substr(comma + 1);
    rest = rest.substr(0, rest.find(','));
    const std::optional<ColorRef> color = colorField(rest);
    if (!color)
        return false;
    entries.push_back(line.substr(0, comma), *color);
    return true;
}

std::size_t countLineEnds(std::string_view bytes) {
    std::size_t count = 0;
    for (std::size_t at = bytes.find(kLineEnd); at != std::string_view::npos;
         at = bytes.find(kLineEnd, at + kLineEnd.size()))
        ++count;
    return count;
}

} // namespace

std::string HistoryFile::format(const HistoryEntries& entries) {
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        text += entries.text(i);
        text += ',';
        text += std::to_string(entries.color(i));
        text += kLineEnd;
    }
    text += kLineEnd;
    return text;
}

HistoryFile::ReadResult HistoryFile::parse(std::string_view bytes) {
    ReadResult result;
    result.bytesHash = std::hash<std::string_view>{}(bytes);
    // Only CR LF ends a line; without one the file is not taken at all.
    const std::size_t lineEnds = countLineEnds(bytes);
    if (lineEnds == 0)
        return result;
    result.outcome = Outcome::Complete;
    result.entries.reserve(lineEnds + 1);
    std::size_t start = 0;
    while (start <= bytes.size()) {
        std::size_t end = bytes.find(kLineEnd, start);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && !parseLine(line, result.entries)) {
            result.outcome = Outcome::Partial;
            break;
        }
        start = end + kLineEnd.size();
    }
    return result;
}

HistoryFile::ReadResult HistoryFile::read(const std::filesystem::path& file) {
    std::error_code ec;
    // Only regular files: a FIFO or a device named here must not block or flood us.
    if (file.empty() || !std::filesystem::is_regular_file(file, ec))
        return {};
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxFileSize)
        return {};
    // A stream opens the path as the system names files (wide names on Windows).
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return {};
    std::string bytes;
    char buffer[64 * 1024];
    while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(stream.gcount()));
        // The file may have grown since its size was taken.
        if (bytes.size() > kMaxFileSize)
            return {};
    }
    if (stream.bad())
        return {};
    return parse(bytes);
}

bool HistoryFile::write(const std::filesystem::path& file, const HistoryEntries& entries,
                        const platform::FileReplacement::Options& options) {
    return platform::FileReplacement::replace(file, format(entries), options);
}

} // namespace tinqua::history
