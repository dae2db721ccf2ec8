// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "modNamedColors.h"

#include "ModEncDec.h"

#include <algorithm>
#include <fstream>
#include <optional>

namespace tinqua::modNamedColors {

namespace {

constexpr std::string_view kFileName = "colors.dat";
constexpr std::string_view kLineBreak = "\r\n";

std::optional<std::vector<std::string>>& table() {
    static std::optional<std::vector<std::string>> namedColors;
    return namedColors;
}

// A stream opens the path as the system names files: wide names on Windows,
// so a folder name with letters beyond ASCII works too.
std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    if (size < 0 || static_cast<std::uintmax_t>(size) > kMaxFileSize)
        return std::nullopt;
    file.seekg(0, std::ios::beg);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!file.read(bytes.data(), size))
        return std::nullopt;
    return bytes;
}

// Splits at every CR LF. An empty text gives no lines at all; a text ending
// in CR LF gives a final empty line.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    if (text.empty())
        return lines;
    std::size_t start = 0;
    for (std::size_t brk = text.find(kLineBreak); brk != std::string_view::npos;
         brk = text.find(kLineBreak, start)) {
        lines.emplace_back(text.substr(start, brk - start));
        start = brk + kLineBreak.size();
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool containsIgnoringCase(std::string_view text, std::string_view part) {
    const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                   [](char a, char b) { return lowerAscii(a) == lowerAscii(b); });
    return found != text.end();
}

} // namespace

void LoadNamedColors(const std::filesystem::path& programFolder) {
    const std::optional<std::string> text = readWholeFile(programFolder / kFileName);
    if (!text)
        return;
    std::vector<std::string> lines = splitLines(*text);
    for (std::string& line : lines) {
        std::string key;
        line = ModEncDec::DecodeText(line, key);
    }
    table() = std::move(lines);
}

std::string FindNamedColor(std::string_view hex) {
    const auto& namedColors = table();
    if (!namedColors)
        return {};
    const std::string wanted = "#" + std::string(hex);
    for (const std::string& line : *namedColors) {
        if (containsIgnoringCase(line, wanted))
            return line;
    }
    return {};
}

std::string NamedColorName(std::string_view line) {
    return std::string(line.substr(0, line.find(',')));
}

const std::vector<std::string>* NamedColors() {
    const auto& namedColors = table();
    return namedColors ? &*namedColors : nullptr;
}

void ResetNamedColors() {
    table().reset();
}

} // namespace tinqua::modNamedColors
