// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// File replacement on Windows: the bytes go to a new temporary file beside
// the target, FlushFileBuffers puts them on the disk, and MoveFileExW with
// MOVEFILE_WRITE_THROUGH puts the file in the old one's place, returning only
// once the move itself is on the disk. (ReplaceFileW would keep more of the
// old file, its access list, but where it fails half-way it can leave a file
// of its own naming behind.) A new file takes the folder's access list, as
// any file made there would; in the user's own folders only the user may
// read it, so NewFileAccess asks nothing more.
#include "platform/FileReplacement.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace tinqua::platform {

namespace {

constexpr std::string_view kSuffixLetters = "0123456789abcdefghijklmnopqrstuvwxyz";

// "." + target name + "." + eight letters or digits + ".tmp"
fs::path temporaryName(const fs::path& target, const std::string& suffix) {
    fs::path temporary = target;
    temporary.replace_filename(L"." + target.filename().wstring() + L"." +
                               fs::path(suffix).wstring() + L".tmp");
    return temporary;
}

bool isTemporaryOf(const std::wstring& name, const std::wstring& targetName) {
    const std::size_t length = 1 + targetName.size() + 1 + 8 + 4;
    if (name.size() != length || name[0] != L'.' ||
        name.compare(1, targetName.size(), targetName) != 0 ||
        name[1 + targetName.size()] != L'.' || name.compare(length - 4, 4, L".tmp") != 0)
        return false;
    for (std::size_t i = 2 + targetName.size(); i < length - 4; ++i)
        if (name[i] > 0x7f ||
            kSuffixLetters.find(static_cast<char>(name[i])) == kSuffixLetters.npos)
            return false;
    return true;
}

std::string randomSuffix() {
    static thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, kSuffixLetters.size() - 1);
    std::string suffix;
    for (int i = 0; i < 8; ++i)
        suffix += kSuffixLetters[letter(generator)];
    return suffix;
}

bool writeAll(std::FILE* file, std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

// A file that did not exist yet; INVALID_HANDLE_VALUE when it exists or cannot be made.
// Shared with nobody while it is open, so no other program removes a save in progress.
HANDLE createNew(const fs::path& name) {
    return CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

// Writes bytes into a new file and puts them on the disk; closes the handle.
bool writeAndFlush(HANDLE handle, std::string_view bytes,
                   const FileReplacement::ChunkWriter& writer) {
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        return false;
    }
    std::FILE* file = _fdopen(fd, "wb");
    if (!file) {
        _close(fd);
        return false;
    }
    bool written = writer ? writer(file, bytes) : writeAll(file, bytes);
    // On the disk before it takes the old file's place: a crash after the
    // move must not leave an empty file.
    written = std::fflush(file) == 0 && FlushFileBuffers(handle) && written;
    return std::fclose(file) == 0 && written;
}

// Writes bytes to a new temporary file beside target; `temporary` then names it.
bool writeTemporary(const fs::path& target, std::string_view bytes,
                    const FileReplacement::ChunkWriter& writer, fs::path& temporary) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = temporaryName(target, randomSuffix());
        const HANDLE handle = createNew(temporary);
        if (handle == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS)
                continue;
            break;
        }
        if (writeAndFlush(handle, bytes, writer))
            return true;
        DeleteFileW(temporary.c_str());
        break;
    }
    temporary.clear();
    return false;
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
    fs::path temporary;
    if (!writeTemporary(target, bytes, options.writer, temporary))
        return false;
    if ((options.keep == KeepReplaced::No || keepReplaced(target, bytes, options)) &&
        MoveFileExW(temporary.c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileW(temporary.c_str());
    return false;
}

bool FileReplacement::keepCopy(const fs::path& file, const std::function<fs::path(int n)>& copyName,
                               int names) {
    std::ifstream source(file, std::ios::binary);
    if (!source)
        return false;
    const std::string bytes{std::istreambuf_iterator<char>(source),
                            std::istreambuf_iterator<char>()};
    if (source.bad())
        return false;
    for (int n = 0; n < names; ++n) {
        const fs::path copy = copyName(n);
        const HANDLE handle = createNew(copy);
        if (handle == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS)
                continue;
            return false;
        }
        if (writeAndFlush(handle, bytes, {}))
            return true;
        DeleteFileW(copy.c_str());
        return false;
    }
    return false;
}

// A save in progress keeps its temporary file open and shared with nobody,
// so DeleteFileW fails on it; one nobody has open was left by a save that
// died. (Between closing its file and moving it, a save is not protected: a
// program starting in that instant makes that save fail, which is reported.)
void FileReplacement::removeLeftovers(const fs::path& file) {
    const auto resolved = target(file);
    if (!resolved)
        return;
    const std::wstring targetName = resolved->filename().wstring();
    const fs::path folder =
        resolved->parent_path().empty() ? fs::path(".") : resolved->parent_path();
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error)
        return;
    for (const fs::directory_entry& entry : it) {
        if (!isTemporaryOf(entry.path().filename().wstring(), targetName))
            continue;
        if (entry.is_symlink(error) || !entry.is_regular_file(error))
            continue;
        DeleteFileW(entry.path().c_str());
    }
}

} // namespace tinqua::platform
