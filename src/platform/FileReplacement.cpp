// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The parts of file replacement that are the same on every system.
#include "FileReplacement.h"

#include "FileReplacementSystem.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace tinqua::platform {

namespace file_replacement {

namespace {

constexpr std::string_view kSuffixLetters = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kSuffixLength = 8;

std::string randomSuffix() {
    static thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, kSuffixLetters.size() - 1);
    std::string suffix;
    for (std::size_t i = 0; i < kSuffixLength; ++i)
        suffix += kSuffixLetters[letter(generator)];
    return suffix;
}

} // namespace

fs::path newTemporaryName(const fs::path& target) {
    fs::path name(".");
    name += target.filename();
    name += "." + randomSuffix() + ".tmp";
    return target.parent_path() / name;
}

bool isTemporaryOf(const fs::path& name, const fs::path& targetName) {
    // compared in the system's own characters (UTF-16 on Windows)
    using Char = fs::path::value_type;
    const fs::path::string_type& text = name.native();
    const fs::path::string_type& target = targetName.native();
    const std::size_t length = 1 + target.size() + 1 + kSuffixLength + 4;
    const fs::path::string_type tmp = fs::path(".tmp").native();
    if (text.size() != length || text[0] != Char('.') ||
        text.compare(1, target.size(), target) != 0 || text[1 + target.size()] != Char('.') ||
        text.compare(length - 4, 4, tmp) != 0)
        return false;
    for (std::size_t i = 2 + target.size(); i < length - 4; ++i)
        if (static_cast<unsigned long>(text[i]) > 0x7f ||
            kSuffixLetters.find(static_cast<char>(text[i])) == kSuffixLetters.npos)
            return false;
    return true;
}

} // namespace file_replacement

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

bool FileReplacement::replace(const fs::path& file, std::string_view bytes,
                              const Options& options) {
    if (file.empty() || !file.has_filename())
        return false;
    // a symbolic link stays a link: the file it points at is replaced
    const auto resolved = target(file);
    if (!resolved || !resolved->has_filename())
        return false;
    const fs::path& target = *resolved;
    removeLeftovers(target);
    file_replacement::OpenTemporary temporary =
        file_replacement::writeTemporary(target, bytes, options);
    if (!temporary)
        return false;
    if (options.keep == KeepReplaced::Yes && !keepReplaced(target, bytes, options))
        return false; // closing the temporary file removes it
    if (options.beforeRename)
        options.beforeRename(file_replacement::nameOf(*temporary));
    return file_replacement::renameOver(*temporary, target);
}

bool FileReplacement::keepCopy(const fs::path& file, const std::function<fs::path(int n)>& copyName,
                               int names) {
    const std::optional<std::string> bytes = contentsOf(file);
    if (!bytes)
        return false;
    for (int n = 0; n < names; ++n) {
        switch (file_replacement::writeCopy(copyName(n), *bytes, file)) {
        case file_replacement::CopyResult::Written:
            return true;
        case file_replacement::CopyResult::NameTaken:
            continue;
        case file_replacement::CopyResult::Failed:
            return false;
        }
    }
    return false;
}

void FileReplacement::removeLeftovers(const fs::path& file) {
    const auto resolved = target(file);
    if (!resolved)
        return;
    const fs::path targetName = resolved->filename();
    const fs::path folder =
        resolved->parent_path().empty() ? fs::path(".") : resolved->parent_path();
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error)
        return;
    for (const fs::directory_entry& entry : it)
        if (file_replacement::isTemporaryOf(entry.path().filename(), targetName))
            file_replacement::removeUnlessInUse(entry.path());
}

} // namespace tinqua::platform
