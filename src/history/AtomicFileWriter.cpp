#include "AtomicFileWriter.h"

#include "platform/FileReplacement.h"

#include <cerrno>
#include <fcntl.h>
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

} // namespace

bool AtomicFileWriter::replace(const fs::path& link, std::string_view bytes,
                               const ChunkWriter& writer) {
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
