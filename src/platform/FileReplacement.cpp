// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The parts of file replacement that are the same on every system.
#include "FileReplacement.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace tinqua::platform {

namespace {

// All of a regular file's bytes; nothing when it cannot be read. A stream
// opens the path as the system names files (wide names on Windows).
std::optional<std::string> contentsOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::string bytes;
    char buffer[64 * 1024];
    while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0)
        bytes.append(buffer, static_cast<std::size_t>(stream.gcount()));
    if (stream.bad())
        return std::nullopt;
    return bytes;
}

// The numbers of target's kept copies now in its folder, newest first.
std::vector<int> keptCopyNumbers(const fs::path& target) {
    const std::string base = target.filename().string() + ".bak";
    std::vector<int> numbers;
    std::error_code error;
    fs::directory_iterator it(target.parent_path().empty() ? fs::path(".") : target.parent_path(),
                              error);
    if (error)
        return numbers;
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        if (name == base) {
            numbers.push_back(0);
            continue;
        }
        if (name.size() <= base.size() + 1 || name.compare(0, base.size(), base) != 0 ||
            name[base.size()] != '.')
            continue;
        const std::string digits = name.substr(base.size() + 1);
        // as keptCopyName writes them: no leading zero, and far from overflowing
        if (digits.size() > 9 || digits[0] == '0' ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        numbers.push_back(std::stoi(digits));
    }
    std::sort(numbers.rbegin(), numbers.rend());
    return numbers;
}

} // namespace

std::optional<fs::path> FileReplacement::target(const fs::path& file) {
    fs::path current = file;
    // the limit the kernel itself puts on a chain of links
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(current, error);
        if (error && status.type() != fs::file_type::not_found)
            return std::nullopt;
        if (status.type() != fs::file_type::symlink)
            return current;
        const fs::path next = fs::read_symlink(current, error);
        if (error)
            return std::nullopt;
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return std::nullopt;
}

fs::path FileReplacement::keptCopyName(const fs::path& target, int n) {
    fs::path copy = target;
    copy += ".bak";
    if (n > 0)
        copy += "." + std::to_string(n);
    return copy;
}

// Keeps what target holds, unless it is missing, already holds bytes or
// holds what the caller knows. Only a regular file is copied: reading a FIFO
// could wait for ever.
bool FileReplacement::keepReplaced(const fs::path& target, std::string_view bytes,
                                   const Options& options) {
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    if (status.type() == fs::file_type::not_found)
        return true;
    if (ec || status.type() != fs::file_type::regular)
        return false;
    const std::optional<std::string> old = contentsOf(target);
    if (!old)
        return false;
    if (*old == bytes || (options.known && options.known(*old)))
        return true;
    std::vector<int> numbers = keptCopyNumbers(target);
    const int next = numbers.empty() ? 0 : numbers.front() + 1;
    // another program may take a name meanwhile: the next ones are tried
    if (!keepCopy(
            target, [&target, next](int n) { return keptCopyName(target, next + n); }, 100))
        return false;
    // the copy just made is newer than all of these
    for (std::size_t i = kKeptCopies - 1; i < numbers.size(); ++i)
        fs::remove(keptCopyName(target, numbers[i]), ec);
    return true;
}

} // namespace tinqua::platform
