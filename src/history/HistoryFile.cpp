#include "HistoryFile.h"

#include "color/NumberText.h"
#include "color/Rounding.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <system_error>

namespace tinqua::history {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The colour field as a 32-bit integer, or nothing when it is not a number
// or does not fit.
std::optional<ColorRef> colorField(std::string_view field) {
    if (!isNumeric(field))
        return std::nullopt;
    try {
        return toInt32(leadingNumber(field));
    } catch (const OverflowError&) {
        return std::nullopt;
    }
}

// One non-empty line: the text before the first comma and the colour in the
// second comma-separated field (further fields are ignored).
std::optional<HistoryEntry> parseLine(std::string_view line) {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = line.substr(comma + 1);
    rest = rest.substr(0, rest.find(','));
    const std::optional<ColorRef> color = colorField(rest);
    if (!color)
        return std::nullopt;
    return HistoryEntry{std::string(line.substr(0, comma)), *color};
}

} // namespace

std::string HistoryFile::format(const std::vector<HistoryEntry>& entries) {
    std::string text;
    for (const HistoryEntry& entry : entries) {
        text += entry.Text;
        text += ',';
        text += std::to_string(entry.Color);
        text += kLineEnd;
    }
    text += kLineEnd;
    return text;
}

HistoryFile::ReadResult HistoryFile::parse(std::string_view bytes) {
    ReadResult result;
    // Only CR LF ends a line; without one the file is not taken at all.
    if (bytes.find(kLineEnd) == std::string_view::npos)
        return result;
    result.outcome = Outcome::Complete;
    std::size_t start = 0;
    while (start <= bytes.size()) {
        std::size_t end = bytes.find(kLineEnd, start);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view line = bytes.substr(start, end - start);
        if (!line.empty()) {
            std::optional<HistoryEntry> entry = parseLine(line);
            if (!entry) {
                result.outcome = Outcome::Partial;
                break;
            }
            result.entries.push_back(std::move(*entry));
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
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"),
                                                           &std::fclose);
    if (!stream)
        return {};
    std::string bytes;
    char buffer[64 * 1024];
    while (std::size_t count = std::fread(buffer, 1, sizeof buffer, stream.get())) {
        bytes.append(buffer, count);
        // The file may have grown since its size was taken.
        if (bytes.size() > kMaxFileSize)
            return {};
    }
    if (std::ferror(stream.get()))
        return {};
    return parse(bytes);
}

bool HistoryFile::write(const std::filesystem::path& file, const std::vector<HistoryEntry>& entries,
                        const AtomicFileWriter::ChunkWriter& writer) {
    return AtomicFileWriter::replace(file, format(entries), writer);
}

} // namespace tinqua::history
