#include "AtomicFileWriter.h"

#include <cerrno>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace tinqua::history {

namespace {

bool writeAll(std::FILE* file, std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

// Creates a new, not yet existing file beside target; null when none can be made.
std::FILE* createTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
    std::random_device seed;
    std::mt19937 generator(seed());
    std::uniform_int_distribution<unsigned> digit(0, 35);
    const std::string alphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string suffix;
        for (int i = 0; i < 8; ++i)
            suffix += alphabet[digit(generator)];
        temporary = target;
        temporary.replace_filename("." + target.filename().string() + "." + suffix + ".tmp");
        // "x": fail rather than reuse a file that already exists.
        errno = 0;
        if (std::FILE* file = std::fopen(temporary.c_str(), "wbx"))
            return file;
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

// Flushes the bytes to the disk, so that a crash after the rename cannot
// leave an empty file in the old one's place.
bool flushToDisk(std::FILE* file) {
    if (std::fflush(file) != 0)
        return false;
#if defined(__unix__) || defined(__APPLE__)
    return ::fsync(::fileno(file)) == 0;
#else
    return true;
#endif
}

std::optional<std::string> readAll(const std::filesystem::path& file) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"),
                                                           &std::fclose);
    if (!stream)
        return std::nullopt;
    std::string bytes;
    char buffer[64 * 1024];
    while (std::size_t count = std::fread(buffer, 1, sizeof buffer, stream.get()))
        bytes.append(buffer, count);
    if (std::ferror(stream.get()))
        return std::nullopt;
    return bytes;
}

// Writes bytes to a new file named copy; false when copy already exists or
// the bytes did not reach the disk (nothing is then left under that name).
bool createCopy(const std::filesystem::path& copy, std::string_view bytes, bool& nameTaken) {
    errno = 0;
    std::FILE* file = std::fopen(copy.c_str(), "wbx");
    nameTaken = !file && errno == EEXIST;
    if (!file)
        return false;
    bool written = writeAll(file, bytes);
    written = flushToDisk(file) && written;
    written = std::fclose(file) == 0 && written;
    if (!written) {
        std::error_code ec;
        std::filesystem::remove(copy, ec);
    }
    return written;
}

// Keeps what target holds, unless it is missing or already holds bytes.
bool keepReplaced(const std::filesystem::path& target, std::string_view bytes) {
    std::error_code ec;
    const bool exists = std::filesystem::exists(target, ec);
    if (ec)
        return false;
    if (!exists)
        return true;
    const std::optional<std::string> old = readAll(target);
    if (!old)
        return false;
    if (*old == bytes)
        return true;
    for (int n = 0; n < AtomicFileWriter::kMaxKeptCopies; ++n) {
        bool nameTaken = false;
        if (createCopy(AtomicFileWriter::keptCopyName(target, n), *old, nameTaken))
            return true;
        if (!nameTaken)
            return false;
    }
    return false;
}

} // namespace

std::filesystem::path AtomicFileWriter::keptCopyName(const std::filesystem::path& target, int n) {
    std::filesystem::path copy = target;
    copy += ".bak";
    if (n > 0)
        copy += "." + std::to_string(n);
    return copy;
}

bool AtomicFileWriter::replace(const std::filesystem::path& target, std::string_view bytes,
                               const ChunkWriter& writer, KeepReplaced keep) {
    if (target.empty() || !target.has_filename())
        return false;
    std::filesystem::path temporary;
    std::FILE* file = createTemporary(target, temporary);
    if (!file)
        return false;
    bool written = writer ? writer(file, bytes) : writeAll(file, bytes);
    written = flushToDisk(file) && written;
    written = std::fclose(file) == 0 && written;
    if (written && keep == KeepReplaced::Yes)
        written = keepReplaced(target, bytes);
    std::error_code ec;
    if (written) {
        std::filesystem::rename(temporary, target, ec);
        if (!ec)
            return true;
    }
    std::filesystem::remove(temporary, ec);
    return false;
}

} // namespace tinqua::history
