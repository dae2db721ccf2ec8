// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// File replacement on Linux: O_TMPFILE where the filesystem has it, fsync of
// the file and of its folder, rename over the old name. A temporary file is
// locked (flock) from its creation until it has been renamed or removed; the
// lock goes with the process, so an unlocked one is a dead save's leftover.
#include "platform/FileReplacementSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tinqua::platform::file_replacement {

namespace {

bool writeAll(std::FILE* file, std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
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

// Locks a temporary file for as long as its save runs.
bool lockWhileSaving(int fd) {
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

// A file without a name in the target's folder, so an interrupted save
// leaves nothing behind. Null when the filesystem cannot.
std::FILE* openUnnamed(const fs::path& folder, mode_t mode) {
#ifdef O_TMPFILE
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd < 0)
        return nullptr;
    // the mode given to open is masked by the umask; the old file's mode is kept whole
    if (::fchmod(fd, mode) != 0 || !lockWhileSaving(fd)) {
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
        temporary = newTemporaryName(target);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            break;
        }
        if (!lockWhileSaving(fd)) {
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
        temporary = newTemporaryName(target);
        if (::linkat(AT_FDCWD, fdPath.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    temporary.clear(); // that name is not ours to remove
    return false;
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

// The open, locked temporary file and its name (empty while it has none).
struct Temporary {
    std::FILE* file = nullptr;
    fs::path name;
    bool renamed = false;
};

void TemporaryCloser::operator()(Temporary* temporary) const {
    const int reason = errno; // for the caller's log
    // removed before the lock goes, so no other save can have taken the name
    if (!temporary->renamed && !temporary->name.empty())
        ::unlink(temporary->name.c_str());
    if (temporary->file)
        std::fclose(temporary->file);
    delete temporary;
    errno = reason;
}

const fs::path& nameOf(const Temporary& temporary) {
    return temporary.name;
}

OpenTemporary writeTemporary(const fs::path& target, std::string_view bytes,
                             const FileReplacement::Options& options) {
    const mode_t fallback = options.access == FileReplacement::NewFileAccess::OwnerOnly
                                ? 0600
                                : (0666 & ~currentUmask());
    const mode_t mode = replacementMode(target, fallback);
    // errno as the first failing step left it, for the caller's log
    int reason = 0;
    auto write = [&](std::FILE* file) {
        bool written = options.writer ? options.writer(file, bytes) : writeAll(file, bytes);
        reason = written ? 0 : errno;
        written = flushToDisk(file) && written;
        reason = written || reason ? reason : errno;
        return written;
    };
    auto failed = [&reason] {
        errno = reason;
        return OpenTemporary();
    };
    OpenTemporary temporary(new Temporary);
    if ((temporary->file = openUnnamed(target.parent_path(), mode))) {
        if (!write(temporary->file))
            return failed();
        // without a way to name it (no /proc), the named file below does the job
        if (nameUnnamed(temporary->file, target, temporary->name))
            return temporary;
        temporary.reset(new Temporary);
    }
    temporary->file = createNamed(target, mode, temporary->name);
    if (!temporary->file)
        return OpenTemporary();
    if (!write(temporary->file))
        return failed();
    return temporary;
}

bool renameOver(Temporary& temporary, const fs::path& target) {
    if (::rename(temporary.name.c_str(), target.c_str()) != 0)
        return false;
    temporary.renamed = true;
    syncFolder(target.parent_path());
    return true;
}

void removeUnlessInUse(const fs::path& leftover) {
    const int fd = ::open(leftover.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info {};
    // a save in progress holds the lock
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        sameFile(fd, leftover))
        ::unlink(leftover.c_str());
    ::close(fd);
}

CopyResult writeCopy(const fs::path& copy, std::string_view bytes, const fs::path& original) {
    struct stat info {};
    if (::stat(original.c_str(), &info) != 0)
        return CopyResult::Failed;
    const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST ? CopyResult::NameTaken : CopyResult::Failed;
    // the copy may be read by whoever could read the original
    const bool kept =
        ::fchmod(fd, info.st_mode & 0777) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!kept || !closed) {
        ::unlink(copy.c_str());
        return CopyResult::Failed;
    }
    return syncFolder(copy.parent_path()) ? CopyResult::Written : CopyResult::Failed;
}

} // namespace tinqua::platform::file_replacement
