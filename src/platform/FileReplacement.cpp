#include "FileReplacement.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tinqua::platform {

std::optional<fs::path> replacementTarget(const fs::path& file) {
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

mode_t replacementMode(const fs::path& target, mode_t fallback) {
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        return info.st_mode & 07777;
    return fallback;
}

bool syncFolder(const fs::path& folder) {
    const fs::path name = folder.empty() ? fs::path(".") : folder;
    const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL; // some filesystems cannot
    ::close(fd);
    return synced;
}

void removeStaleTemporaries(const fs::path& folder,
                            const std::function<bool(std::string_view name)>& isTemporary,
                            std::chrono::seconds minimumAge) {
    std::error_code error;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error);
    if (error)
        return;
    const std::time_t now = std::time(nullptr);
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        if (!isTemporary(name))
            continue;
        struct stat info {};
        if (::lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        // A file's time can be a little ahead of time(): newer kernels stamp
        // files from a finer clock. No minimum age means any age.
        if (minimumAge.count() <= 0 || now - info.st_mtime >= minimumAge.count())
            ::unlink(entry.path().c_str());
    }
}

} // namespace tinqua::platform
