#include "AtomicFileWriter.h"

#include <cerrno>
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

} // namespace

bool AtomicFileWriter::replace(const std::filesystem::path& target, std::string_view bytes,
                               const ChunkWriter& writer) {
    if (target.empty() || !target.has_filename())
        return false;
    std::filesystem::path temporary;
    std::FILE* file = createTemporary(target, temporary);
    if (!file)
        return false;
    bool written = writer ? writer(file, bytes) : writeAll(file, bytes);
    written = flushToDisk(file) && written;
    written = std::fclose(file) == 0 && written;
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
