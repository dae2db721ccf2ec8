#include "AtomicFileWriter.h"

#include "platform/FileReplacement.h"

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <random>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tinqua::history {

namespace {

// No save takes this long: a temporary file this old was left by one that died.
constexpr std::chrono::seconds kStaleAge{600};

bool writeAll(std::FILE* file, std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

// "." + target name + "." + eight letters or digits + ".tmp"
std::string temporaryName(const std::string& targetName, const std::string& suffix) {
    return "." + targetName + "." + suffix + ".tmp";
}

bool isTemporaryOf(std::string_view name, const std::string& targetName) {
    const std::size_t length = 1 + targetName.size() + 1 + 8 + 4;
    if (name.size() != length || name[0] != '.' ||
        name.substr(1, targetName.size()) != targetName || name[1 + targetName.size()] != '.' ||
        name.substr(length - 4) != ".tmp")
        return false;
    const std::string_view suffix = name.substr(2 + targetName.size(), 8);
    return suffix.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz") ==
           std::string_view::npos;
}

std::string randomSuffix() {
    static thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<unsigned> digit(0, 35);
    const std::string alphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix;
    for (int i = 0; i < 8; ++i)
        suffix += alphabet[digit(generator)];
    return suffix;
}

// Flushes the bytes to the disk, so that a crash after the rename cannot
// leave an empty file in the old one's place.
bool flushToDisk(std::FILE* file) {
    return std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
}

// Writes the bytes to a file without a name in the target's folder, so an
// interrupted save leaves nothing behind. Null when the filesystem cannot.
std::FILE* openUnnamed(const fs::path& folder, mode_t mode) {
#ifdef O_TMPFILE
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd < 0)
        return nullptr;
    // the mode given to open is masked by the umask; the old file's mode is kept whole
    if (::fchmod(fd, mode) != 0) {
        ::close(fd);
        return nullptr;
    }
    if (std::FILE* file = ::fdopen(fd, "wb"))
        return file;
    ::close(fd);
#else
    (void)folder;
    (void)mode;
#endif
    return nullptr;
}

// Creates a new, not yet existing named file beside target; null when none can be made.
std::FILE* createNamed(const fs::path& target, mode_t mode, fs::path& temporary) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = target;
        temporary.replace_filename(temporaryName(target.filename().string(), randomSuffix()));
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            break;
        }
        if (::fchmod(fd, mode) == 0)
            if (std::FILE* file = ::fdopen(fd, "wb"))
                return file;
        ::close(fd);
        ::unlink(temporary.c_str());
        break;
    }
    temporary.clear();
    return nullptr;
}

// Gives the unnamed file a temporary name beside target, for the rename.
bool nameUnnamed(std::FILE* file, const fs::path& target, fs::path& temporary) {
    const std::string fdPath = "/proc/self/fd/" + std::to_string(::fileno(file));
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = target;
        temporary.replace_filename(temporaryName(target.filename().string(), randomSuffix()));
        if (::linkat(AT_FDCWD, fdPath.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    temporary.clear(); // that name is not ours to remove
    return false;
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

bool AtomicFileWriter::replace(const fs::path& link, std::string_view bytes,
                               const ChunkWriter& writer, KeepReplaced keep) {
    if (link.empty() || !link.has_filename())
        return false;
    // a symbolic link stays a link: the file it points at is replaced
    const auto resolved = platform::replacementTarget(link);
    if (!resolved || !resolved->has_filename())
        return false;
    const fs::path& target = *resolved;
    const std::string targetName = target.filename().string();
    platform::removeStaleTemporaries(
        target.parent_path(),
        [&targetName](std::string_view name) { return isTemporaryOf(name, targetName); },
        kStaleAge);

    const mode_t mode = platform::replacementMode(target, 0666 & ~currentUmask());
    fs::path temporary;
    bool written = false;
    if (std::FILE* file = openUnnamed(target.parent_path(), mode)) {
        written = writer ? writer(file, bytes) : writeAll(file, bytes);
        written = flushToDisk(file) && written;
        if (!written) {
            std::fclose(file);
            return false;
        }
        // without a way to name it (no /proc), the named file below does the job
        written = nameUnnamed(file, target, temporary);
        written = std::fclose(file) == 0 && written;
    }
    if (!written) {
        if (!temporary.empty())
            ::unlink(temporary.c_str());
        std::FILE* file = createNamed(target, mode, temporary);
        if (!file)
            return false;
        written = writer ? writer(file, bytes) : writeAll(file, bytes);
        written = flushToDisk(file) && written;
        written = std::fclose(file) == 0 && written;
    }
    if (written && keep == KeepReplaced::Yes)
        written = keepReplaced(target, bytes);
    std::error_code ec;
    if (written) {
        fs::rename(temporary, target, ec);
        if (!ec) {
            platform::syncFolder(target.parent_path());
            return true;
        }
    }
    if (!temporary.empty())
        fs::remove(temporary, ec);
    return false;
}

mode_t AtomicFileWriter::currentUmask() {
    // umask can only be read by setting it; put it back at once
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

} // namespace tinqua::history
