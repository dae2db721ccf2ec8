#include "platform/FileReplacement.h"

#include "WindowsFileReplacement.h"

#include <windows.h>

#include <random>
#include <string>

namespace fs = std::filesystem;

namespace tinqua::platform {

std::optional<fs::path> replacementTarget(const fs::path& file) {
    fs::path current = file;
    // the limit Windows itself puts on a chain of symbolic links
    for (int hop = 0; hop < 63; ++hop) {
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

// Windows files carry an access list instead of permission bits; the
// replacement takes the folder's, as any new file there would.
mode_t replacementMode(const fs::path&, mode_t fallback) {
    return fallback;
}

// The rename itself is written through (MOVEFILE_WRITE_THROUGH); a folder
// has nothing more to flush.
bool syncFolder(const fs::path&) {
    return true;
}

void removeStaleTemporaries(const fs::path& folder,
                            const std::function<bool(std::string_view name)>& isTemporary,
                            std::chrono::seconds minimumAge) {
    std::error_code error;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error);
    if (error)
        return;
    const auto now = fs::file_time_type::clock::now();
    for (const fs::directory_entry& entry : it) {
        if (!isTemporary(entry.path().filename().string()))
            continue;
        if (!entry.is_regular_file(error) || entry.is_symlink(error))
            continue;
        const auto changed = entry.last_write_time(error);
        if (error)
            continue;
        if (minimumAge.count() <= 0 || now - changed >= minimumAge)
            fs::remove(entry.path(), error);
    }
}

namespace windows {

namespace {

std::string randomSuffix() {
    static thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<unsigned> digit(0, 35);
    const char* alphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix;
    for (int i = 0; i < 8; ++i)
        suffix += alphabet[digit(generator)];
    return suffix;
}

// Creates a new file beside target; INVALID_HANDLE_VALUE when none can be made.
HANDLE createTemporary(const fs::path& target, fs::path& temporary) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = temporaryFor(target, randomSuffix());
        const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            return file;
        if (GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    temporary.clear();
    return INVALID_HANDLE_VALUE;
}

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// Puts the temporary file in target's place, returning once that is on the
// disk. ReplaceFileW would keep more of the old file (its access list), but
// where it fails half-way it can leave a file of its own naming behind.
bool putInPlace(const fs::path& temporary, const fs::path& target) {
    return MoveFileExW(temporary.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

} // namespace

fs::path temporaryFor(const fs::path& target, std::string_view suffix) {
    fs::path temporary = target;
    temporary.replace_filename(L"." + target.filename().wstring() + L"." +
                               fs::path(suffix).wstring() + L".tmp");
    return temporary;
}

bool replaceFileContents(const fs::path& target, std::string_view bytes) {
    if (target.empty() || !target.has_filename())
        return false;
    fs::path temporary;
    const HANDLE file = createTemporary(target, temporary);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bool written = writeAll(file, bytes);
    // On the disk before it takes the old file's place: a crash after the
    // move must not leave an empty file.
    written = FlushFileBuffers(file) && written;
    written = CloseHandle(file) && written;
    if (written && putInPlace(temporary, target))
        return true;
    DeleteFileW(temporary.c_str());
    return false;
}

} // namespace windows

} // namespace tinqua::platform
