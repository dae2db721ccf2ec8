// The parts of file replacement that are the same on every system.
#include "FileReplacement.h"

#include <memory>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace tinqua::platform {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Whether file holds exactly bytes; false also when it cannot be read.
bool holds(const fs::path& file, std::string_view bytes) {
    std::error_code ec;
    if (fs::file_size(file, ec) != bytes.size() || ec)
        return false;
    const File stream(std::fopen(file.string().c_str(), "rb"), &std::fclose);
    if (!stream)
        return false;
    std::string contents(bytes.size(), '\0');
    return std::fread(contents.data(), 1, contents.size(), stream.get()) == contents.size() &&
           contents == bytes;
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

// Keeps what target holds, unless it is missing or already holds bytes.
// Only a regular file is copied: reading a FIFO could wait for ever.
bool FileReplacement::keepReplaced(const fs::path& target, std::string_view bytes) {
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    if (status.type() == fs::file_type::not_found)
        return true;
    if (ec || status.type() != fs::file_type::regular)
        return false;
    if (holds(target, bytes))
        return true;
    return keepCopy(
        target, [&target](int n) { return keptCopyName(target, n); }, kMaxKeptCopies);
}

} // namespace tinqua::platform
