// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "PaletteReader.h"

#include "PaletteNames.h"
#include "color/Rounding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <system_error>

namespace tinqua::history {

namespace {

// Only the very start of the input is checked for this mark, and withoutBom removes a single copy
// of it.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

// Builds a failed result with no colours and a skipped count of 0, so a fault never carries the
// colours read before it.
PaletteReadResult fault(PaletteFault what, std::size_t where) {
    PaletteReadResult result;
    result.fault = what;
    result.where = where;
    return result;
}

// Every parser returns through here. A file that parses but yields nothing, such as a GIMP palette
// with only its header and comments, reports NoColors at 0 instead of success.
PaletteReadResult finished(PaletteReadResult result) {
    if (result.ok() && result.colors.empty())
        return fault(PaletteFault::NoColors, 0);
    return result;
}

std::string_view withoutBom(std::string_view bytes) {
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom)
        bytes.remove_prefix(kUtf8Bom.size());
    return bytes;
}

// Strips the kWhiteSpace characters from both ends, and an empty or all-blank text gives an empty
// view. For example, " 12 red\t" gives "12 red".
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// Calls line(number, text) for each line split at LF, a CR before it
// dropped; stops at the first false.
template <typename LineFunction> bool forEachLine(std::string_view bytes, LineFunction line) {
    // Line numbers count from 1 and include blank and comment lines, so a fault's where matches an
    // editor. A final LF ends the last line without adding an empty one: "a\r\nb\n" calls line for
    // "a" and "b" only.
    std::size_t number = 0;
    while (!bytes.empty()) {
        std::size_t end = bytes.find('\n');
        std::string_view text = bytes.substr(0, end);
        // When no LF is left, end is npos and the whole rest becomes the last line.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        if (!line(++number, text))
            return false;
    }
    return true;
}

// A decimal channel at the start of text, moving past it; nothing without digits.
std::optional<long> takeNumber(std::string_view& text) {
    // Leading spaces and tabs are skipped, but the digits must follow an optional minus directly,
    // so "- 5" gives nothing.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    std::size_t digits = 0;
    long value = 0;
    const bool negative = !text.empty() && text[0] == '-';
    std::size_t at = negative ? 1 : 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits)
        value = std::min(value * 10 + (text[at] - '0'), 100000L);
    // A lone "-" or a text that does not start with a digit gives nothing.
    if (digits == 0)
        return std::nullopt;
    text.remove_prefix(at);
    return negative ? -value : value;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "#RRGGBB", "RRGGBB", "#RGB" or "AARRGGBB" (alpha dropped), the whole text.
std::optional<ColorRef> hexColor(std::string_view text) {
    // Example "#abc": three digits give 10*17, 11*17 and 12*17, which are 170, 187 and 204, the
    // same colour as "#aabbcc".
    if (!text.empty() && text[0] == '#')
        text.remove_prefix(1);
    // Only lengths 3, 6 and 8 pass, and every character is checked as a hex digit before any
    // channel is built, so channel never sees a -1.
    if (text.size() != 3 && text.size() != 6 && text.size() != 8)
        return std::nullopt;
    for (const char c : text)
        if (hexDigit(c) < 0)
            return std::nullopt;
    if (text.size() == 3) {
        const int r = hexDigit(text[0]), g = hexDigit(text[1]), b = hexDigit(text[2]);
        return makeColorRef(r * 17, g * 17, b * 17);
    }
    // Eight digits are read as AARRGGBB, so "80ff0000" drops "80" and gives pure red.
    if (text.size() == 8)
        text.remove_prefix(2);
    auto channel = [&](std::size_t at) { return hexDigit(text[at]) * 16 + hexDigit(text[at + 1]); };
    return makeColorRef(channel(0), channel(2), channel(4));
}

// Clamps to 0..1 before scaling: 0.5 gives 127.5, which rounds half to even to 128, and 1.2 gives
// 255.
int unitToChannel(double value) {
    return static_cast<int>(roundHalfEven(std::clamp(value, 0.0, 1.0) * 255.0));
}

// Big-endian reads inside one ASE block.
class BlockReader {
public:
    // Holds a view into the caller's bytes, which must outlive the reader, and each read moves its
    // start forward.
    explicit BlockReader(std::string_view bytes) : bytes_(bytes) {}
    // Callers test has before reading, because u16, u32, f32 and take do not check the length
    // themselves.
    bool has(std::size_t count) const { return bytes_.size() >= count; }
    std::uint16_t u16() {
        const auto value = static_cast<std::uint16_t>(byte(0) << 8 | byte(1));
        bytes_.remove_prefix(2);
        return value;
    }
    std::uint32_t u32() {
        const std::uint32_t high = u16();
        return high << 16 | u16();
    }
    float f32() { return std::bit_cast<float>(u32()); }
    std::string_view take(std::size_t count) {
        const std::string_view taken = bytes_.substr(0, count);
        bytes_.remove_prefix(count);
        return taken;
    }

private:
    unsigned byte(std::size_t at) const { return static_cast<unsigned char>(bytes_[at]); }
    std::string_view bytes_;
};

// One colour entry block; false when it is damaged. LAB and unknown models
// count as skipped.
bool aseColorEntry(BlockReader block, PaletteReadResult& result) {
    // The block comes in by copy, so what is read here does not move the file reader, which has
    // already stepped over the whole block by its declared length.
    if (!block.has(2))
        return false;
    const std::size_t nameUnits = block.u16();
    // Both the name's UTF-16 units and the four-byte model tag must fit, so a name of 3 units
    // needs at least 10 more bytes.
    if (!block.has(2 * nameUnits + 4))
        return false;
    std::u16string name;
    name.reserve(nameUnits);
    for (std::size_t i = 0; i < nameUnits; ++i)
        name += static_cast<char16_t>(block.u16());
    // The stored name ends in a NUL unit, which is dropped so that it does not reach the palette
    // name.
    if (!name.empty() && name.back() == u'\0')
        name.pop_back();
    // Model tags are four bytes long and padded with a blank, as in "RGB " and "LAB ".
    const std::string_view model = block.take(4);
    std::size_t count = 0;
    if (model == "RGB " || model == "LAB ")
        count = 3;
    else if (model == "CMYK")
        count = 4;
    else if (model == "Gray")
        count = 1;
    else {
        // An unknown model is counted and left out before its values are read, so the rest of its
        // block is never checked.
        ++result.skipped;
        return true;
    }
    // LAB values are still read and checked before being skipped below, so a short or non-finite
    // LAB entry makes the block BadBlock.
    if (!block.has(4 * count))
        return false;
    double values[4] = {};
    for (std::size_t i = 0; i < count; ++i) {
        values[i] = block.f32();
        // A NaN or infinite float marks the block as damaged instead of being clamped into a
        // channel.
        if (!std::isfinite(values[i]))
            return false;
    }
    ColorRef color = 0;
    if (model == "RGB ") {
        color = makeColorRef(unitToChannel(values[0]), unitToChannel(values[1]),
                             unitToChannel(values[2]));
    } else if (model == "CMYK") {
        // The plain device conversion; no colour profile is at hand.
        const double k = 1.0 - std::clamp(values[3], 0.0, 1.0);
        // Example: C 0, M 1, Y 1, K 0 gives k = 1 and channels 255, 0, 0, which is pure red. A K
        // of 1 gives black whatever the other values are.
        color = makeColorRef(unitToChannel((1.0 - std::clamp(values[0], 0.0, 1.0)) * k),
                             unitToChannel((1.0 - std::clamp(values[1], 0.0, 1.0)) * k),
                             unitToChannel((1.0 - std::clamp(values[2], 0.0, 1.0)) * k));
    } else if (model == "Gray") {
        const int grey = unitToChannel(values[0]);
        color = makeColorRef(grey, grey, grey);
    } else {
        ++result.skipped; // LAB: its white point and the sRGB mapping are not ours to guess
        return true;
    }
    // The name passes from UTF-16 to UTF-8 and then through cleanPaletteName, which cuts long
    // names and removes control characters.
    result.colors.push_back({cleanPaletteName(utf8FromUtf16(name)), color});
    return true;
}

} // namespace

// ASEF is tested on the raw bytes because that binary format has no byte order mark, while the
// text kinds are tested after one. A hex list has no signature, so it is never returned here.
std::optional<PaletteKind> paletteKindOf(std::string_view bytes) {
    if (bytes.substr(0, 4) == "ASEF")
        return PaletteKind::Ase;
    const std::string_view text = withoutBom(bytes);
    if (text.substr(0, 12) == "GIMP Palette")
        return PaletteKind::Gimp;
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first != std::string_view::npos && text[first] == '[')
        return PaletteKind::Json;
    return std::nullopt;
}

PaletteReadResult parseGimpPalette(std::string_view bytes) {
    PaletteReadResult result;
    bytes = withoutBom(bytes);
    forEachLine(bytes, [&](std::size_t number, std::string_view line) {
        if (number == 1) {
            if (trimmed(line) != "GIMP Palette")
                result = fault(PaletteFault::BadHeader, number);
            return result.ok();
        }
        const std::string_view content = trimmed(line);
        // Comment lines, blank lines and the Name and Columns lines add no colour.
        if (content.empty() || content[0] == '#' || content.starts_with("Name:") ||
            content.starts_with("Columns:"))
            return true;
        std::string_view rest = content;
        long channels[3] = {};
        for (long& channel : channels) {
            const std::optional<long> value = takeNumber(rest);
            if (!value) {
                result = fault(PaletteFault::BadLine, number);
                return false;
            }
            channel = *value;
        }
        // After the three numbers, a name must be set off by a blank. So "255 0 12red" and "12.5 0
        // 0" are both BadLine.
        if (!rest.empty() && rest[0] != ' ' && rest[0] != '\t') {
            result = fault(PaletteFault::BadLine, number);
            return false;
        }
        // The range is checked only once the line is known to hold three numbers, so "300 0 0 x"
        // is BadChannel, not BadLine.
        for (const long channel : channels) {
            if (channel < 0 || channel > 255) {
                result = fault(PaletteFault::BadChannel, number);
                return false;
            }
        }
        result.colors.push_back(
            {cleanPaletteName(trimmed(rest)),
             makeColorRef(static_cast<int>(channels[0]), static_cast<int>(channels[1]),
                          static_cast<int>(channels[2]))});
        return true;
    });
    // An empty input never calls the line function, so it is caught here as a missing header.
    if (bytes.empty())
        return fault(PaletteFault::BadHeader, 1);
    return finished(std::move(result));
}

PaletteReadResult parseAsePalette(std::string_view bytes) {
    BlockReader file(bytes);
    // The 12-byte header holds the signature, a major version that must be 1, a minor version and
    // the block count.
    if (!file.has(12) || file.take(4) != "ASEF" || file.u16() != 1)
        return fault(PaletteFault::BadHeader, 0);
    file.u16(); // minor version
    const std::uint32_t blocks = file.u32();
    PaletteReadResult result;
    // Block indices count from 1 for the messages. Each pass needs its 6-byte block head, so a
    // block count larger than the bytes can hold ends in Truncated.
    for (std::uint32_t index = 1; index <= blocks; ++index) {
        if (!file.has(6))
            return fault(PaletteFault::Truncated, index);
        const std::uint16_t type = file.u16();
        const std::uint32_t length = file.u32();
        if (!file.has(length))
            return fault(PaletteFault::Truncated, index);
        // Taking length bytes here steps the file reader over the whole block, whatever the colour
        // entry reads from it.
        const BlockReader block(file.take(length));
        // Group starts and ends only name and bracket colours; other types are unknown to us.
        if (type == 0x0001 && !aseColorEntry(block, result))
            return fault(PaletteFault::BadBlock, index);
    }
    return finished(std::move(result));
}

PaletteReadResult parseJsonPalette(std::string_view bytes) {
    QJsonParseError error{};
    // fromRawData wraps the bytes without copying them, so they must stay alive while the document
    // is parsed.
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return fault(PaletteFault::BadJson, static_cast<std::size_t>(std::max(0, error.offset)));
    PaletteReadResult result;
    const QJsonArray array = document.array();
    std::size_t index = 0;
    for (const QJsonValue& value : array) {
        ++index;
        const QJsonObject entry = value.toObject();
        std::optional<ColorRef> color;
        // When both keys are present, a string "hex" wins, and "rgb" is read only when there is
        // none.
        if (entry.value(QLatin1String("hex")).isString()) {
            const QByteArray hex = entry.value(QLatin1String("hex")).toString().toLatin1();
            color = hexColor(trimmed(std::string_view(hex.constData(), hex.size())));
        } else if (entry.value(QLatin1String("rgb")).isArray()) {
            const QJsonArray rgb = entry.value(QLatin1String("rgb")).toArray();
            int channels[3] = {};
            bool good = rgb.size() == 3;
            for (qsizetype i = 0; good && i < 3; ++i) {
                const double channel = rgb.at(i).toDouble(-1.0);
                // Each rgb value must be a whole JSON number in 0..255. [255, 0, 12] is accepted,
                // while [255, "0", 12], [1.5, 0, 0] or a two-element list give BadJsonEntry.
                good = rgb.at(i).isDouble() && channel >= 0 && channel <= 255 &&
                       channel == std::floor(channel);
                // converted only once known to fit: 1e300 would not
                if (good)
                    channels[i] = static_cast<int>(channel);
            }
            if (good)
                color = makeColorRef(channels[0], channels[1], channels[2]);
        }
        // This test comes after the lookups because a non-object value turns into an empty object
        // whose lookups find nothing. Either way, the 1-based entry index is reported.
        if (!value.isObject() || !color)
            return fault(PaletteFault::BadJsonEntry, index);
        // A missing or non-string name becomes an empty text before it is cleaned.
        const QByteArray name = entry.value(QLatin1String("name")).toString().toUtf8();
        result.colors.push_back(
            {cleanPaletteName(std::string_view(name.constData(), name.size())), *color});
    }
    return finished(std::move(result));
}

PaletteReadResult parseHexList(std::string_view bytes) {
    PaletteReadResult result;
    forEachLine(withoutBom(bytes), [&](std::size_t number, std::string_view line) {
        const std::string_view content = trimmed(line);
        if (content.empty() || content[0] == ';' || content.starts_with("//"))
            return true;
        // The colour, then optionally white space and anything (a name).
        const std::string_view word = content.substr(0, content.find_first_of(kWhiteSpace));
        const std::optional<ColorRef> color = hexColor(word);
        if (!color) {
            result = fault(PaletteFault::BadLine, number);
            return false;
        }
        result.colors.push_back({paletteHex(*color), *color});
        return true;
    });
    return finished(std::move(result));
}

// The final return is reached only when kind holds a value outside its enumerators.
PaletteReadResult parsePalette(PaletteKind kind, std::string_view bytes) {
    switch (kind) {
    case PaletteKind::Gimp:
        return parseGimpPalette(bytes);
    case PaletteKind::Ase:
        return parseAsePalette(bytes);
    case PaletteKind::Json:
        return parseJsonPalette(bytes);
    case PaletteKind::HexList:
        return parseHexList(bytes);
    }
    return fault(PaletteFault::BadHeader, 0);
}

PaletteFault readFileBytes(const std::filesystem::path& file, std::string& bytes,
                           std::uintmax_t maxSize) {
    // bytes starts empty, and a TooLarge fault met during reading leaves in it what was read so
    // far.
    bytes.clear();
    std::error_code ec;
    // Only regular files: a FIFO or a device must not block or flood us.
    if (file.empty() || !std::filesystem::is_regular_file(file, ec))
        return PaletteFault::Unreadable;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec)
        return PaletteFault::Unreadable;
    // A file larger than maxSize is refused before it is opened, while one of exactly maxSize is
    // read.
    if (size > maxSize)
        return PaletteFault::TooLarge;
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return PaletteFault::Unreadable;
    char buffer[64 * 1024];
    // A read fails on the last, short chunk, yet gcount still tells how much arrived, so that
    // chunk is appended. The loop ends once a read yields nothing.
    while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(stream.gcount()));
        if (bytes.size() > maxSize) // grown since its size was taken
            return PaletteFault::TooLarge;
    }
    // Reaching the end sets failbit and eofbit, which is normal here, so only badbit counts as a
    // read error.
    return stream.bad() ? PaletteFault::Unreadable : PaletteFault::None;
}

} // namespace tinqua::history
