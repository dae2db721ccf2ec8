// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// File replacement on POSIX systems: O_TMPFILE where the filesystem has it,
// fsync of the file and of its folder, rename over the old name.
#include "FileReplacement.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tinqua::platform {

namespace {

constexpr std::string_view kSuffixLetters = "0123456789abcdefghijklmnopqrstuvwxyz";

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
    return name.substr(2 + targetName.size(), 8).find_first_not_of(kSuffixLetters) ==
           std::string_view::npos;
}

std::string randomSuffix() {
    static thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, kSuffixLetters.size() - 1);
    std::string suffix;
    for (int i = 0; i < 8; ++i)
        suffix += kSuffixLetters[letter(generator)];
    return suffix;
}

mode_t currentUmask() {
    // umask can only be read by setting it; put it back at once
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// The permission bits the replacement takes over: those of the existing
// target, or `fallback` when there is none.
mode_t replacementMode(const fs::path& target, mode_t fallback) {
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        return info.st_mode & 07777;
    return fallback;
}

// Makes a rename in `folder` durable. False when the folder cannot be synced.
bool syncFolder(const fs::path& folder) {
    const fs::path name = folder.empty() ? fs::path(".") : folder;
    const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL; // some filesystems cannot
    ::close(fd);
    return synced;
}

// Flushes the bytes to the disk, so that a crash after the rename cannot
// leave an empty file in the old one's place.
bool flushToDisk(std::FILE* file) {
    return std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
}

// A temporary file is locked for as long as its save runs; the lock goes
// with the process, so one that is not locked is a dead save's leftover.
bool lockWhileWriting(int fd) {
    while (::flock(fd, LOCK_EX) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

// Whether name still names the file open as fd.
bool sameFile(int fd, const fs::path& name) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::lstat(name.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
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
    if (::fchmod(fd, mode) != 0 || !lockWhileWriting(fd)) {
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
        if (!lockWhileWriting(fd)) {
            ::close(fd);
            ::unlink(temporary.c_str());
            break;
        }
        // a program clearing leftovers may have taken it before the lock
        if (!sameFile(fd, temporary)) {
            ::close(fd);
            continue;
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

// Writes bytes to a new temporary file beside target, on the disk before
// returning true; `temporary` then names it.
bool writeTemporary(const fs::path& target, std::string_view bytes, mode_t mode,
                    const FileReplacement::ChunkWriter& writer, fs::path& temporary) {
    // errno as the first failing step left it, for the caller's log
    int reason = 0;
    auto write = [&](std::FILE* file) {
        bool written = writer ? writer(file, bytes) : writeAll(file, bytes);
        reason = written ? 0 : errno;
        written = flushToDisk(file) && written;
        reason = written || reason ? reason : errno;
        return written;
    };
    auto failed = [&reason] {
        errno = reason;
        return false;
    };
    if (std::FILE* file = openUnnamed(target.parent_path(), mode)) {
        if (!write(file)) {
            std::fclose(file);
            return failed();
        }
        // without a way to name it (no /proc), the named file below does the job
        bool named = nameUnnamed(file, target, temporary);
        named = std::fclose(file) == 0 && named;
        if (named)
            return true;
        if (!temporary.empty())
            ::unlink(temporary.c_str());
    }
    std::FILE* file = createNamed(target, mode, temporary);
    if (!file)
        return false;
    bool written = write(file);
    written = std::fclose(file) == 0 && written;
    if (!written) {
        reason = reason ? reason : errno;
        ::unlink(temporary.c_str());
        temporary.clear();
        return failed();
    }
    return true;
}

// Reads all of fd; false on a read error.
bool readAll(int fd, std::string& bytes) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n == 0;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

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

    const mode_t fallback =
        options.access == NewFileAccess::OwnerOnly ? 0600 : (0666 & ~currentUmask());
    fs::path temporary;
    if (!writeTemporary(target, bytes, replacementMode(target, fallback), options.writer,
                        temporary))
        return false;
    std::error_code ec;
    if (options.keep == KeepReplaced::No || keepReplaced(target, bytes, options)) {
        fs::rename(temporary, target, ec);
        if (!ec) {
            syncFolder(target.parent_path());
            return true;
        }
    }
    // the caller may log why
    const int reason = ec ? ec.value() : errno;
    fs::remove(temporary, ec);
    errno = reason;
    return false;
}

bool FileReplacement::keepCopy(const fs::path& file, const std::function<fs::path(int n)>& copyName,
                               int names) {
    const int source = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return false;
    std::string bytes;
    struct stat info {};
    const bool read = ::fstat(source, &info) == 0 && readAll(source, bytes);
    ::close(source);
    if (!read)
        return false;
    for (int n = 0; n < names; ++n) {
        const fs::path copy = copyName(n);
        const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        // the copy may be read by whoever could read the original
        const bool kept =
            ::fchmod(fd, info.st_mode & 0777) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
        const bool closed = ::close(fd) == 0;
        if (!kept || !closed) {
            ::unlink(copy.c_str());
            return false;
        }
        return syncFolder(copy.parent_path());
    }
    return false;
}

void FileReplacement::removeLeftovers(const fs::path& file) {
    const auto resolved = target(file);
    if (!resolved)
        return;
    const std::string targetName = resolved->filename().string();
    const fs::path folder =
        resolved->parent_path().empty() ? fs::path(".") : resolved->parent_path();
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error)
        return;
    for (const fs::directory_entry& entry : it) {
        if (!isTemporaryOf(entry.path().filename().string(), targetName))
            continue;
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        // a save in progress holds the lock
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &info) == 0 &&
            S_ISREG(info.st_mode) && sameFile(fd, entry.path()))
            ::unlink(entry.path().c_str());
        ::close(fd);
    }
}

} // namespace tinqua::platform
