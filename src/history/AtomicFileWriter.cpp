#include "AtomicFileWriter.h"

#include <cerrno>
#include <memory>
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

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File openFile(const std::filesystem::path& file, const char* mode) {
    return File(std::fopen(file.c_str(), mode), &std::fclose);
}

// Whether file holds exactly bytes; false also when it cannot be read.
bool holds(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ec;
    if (std::filesystem::file_size(file, ec) != bytes.size() || ec)
        return false;
    const File stream = openFile(file, "rb");
    if (!stream)
        return false;
    std::string contents(bytes.size(), '\0');
    return std::fread(contents.data(), 1, contents.size(), stream.get()) == contents.size() &&
           contents == bytes;
}

// Copies source to a new file named copy, on the disk before returning true.
// nameTaken tells that copy already existed; a failed copy leaves nothing.
bool copyTo(const std::filesystem::path& source, const std::filesystem::path& copy,
            bool& nameTaken) {
    const File in = openFile(source, "rb");
    if (!in)
        return false;
    errno = 0;
    std::FILE* out = std::fopen(copy.c_str(), "wbx");
    nameTaken = !out && errno == EEXIST;
    if (!out)
        return false;
    bool written = true;
    char buffer[64 * 1024];
    while (std::size_t count = std::fread(buffer, 1, sizeof buffer, in.get()))
        written = written && writeAll(out, std::string_view(buffer, count));
    written = !std::ferror(in.get()) && written;
    written = flushToDisk(out) && written;
    written = std::fclose(out) == 0 && written;
    if (!written) {
        std::error_code ec;
        std::filesystem::remove(copy, ec);
    }
    return written;
}

// Keeps what target holds, unless it is missing or already holds bytes.
// Only a regular file is copied: reading a FIFO could wait for ever.
bool keepReplaced(const std::filesystem::path& target, std::string_view bytes) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(target, ec);
    if (status.type() == std::filesystem::file_type::not_found)
        return true;
    if (ec || status.type() != std::filesystem::file_type::regular)
        return false;
    if (holds(target, bytes))
        return true;
    for (int n = 0; n < AtomicFileWriter::kMaxKeptCopies; ++n) {
        bool nameTaken = false;
        if (copyTo(target, AtomicFileWriter::keptCopyName(target, n), nameTaken))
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
