// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// File replacement on Windows: the bytes go to a new temporary file beside
// the target, opened shared with nobody, so no other program removes a save
// in progress; FlushFileBuffers puts them on the disk, and the file is renamed
// over the target through that same handle, which stays open until the rename
// is done. (ReplaceFileW would keep more of the old file, its access list, but
// where it fails half-way it can leave a file of its own naming behind.) A new
// file takes the folder's access list, as any file made there would; in the
// user's own folders only the user may read it, so NewFileAccess asks nothing
// more.
#include "platform/FileReplacementSystem.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace tinqua::platform::file_replacement {

namespace {

bool writeAll(std::FILE* file, std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

// A file that did not exist yet, shared with nobody while it is open;
// INVALID_HANDLE_VALUE when it exists or cannot be made. DELETE lets the
// program rename or remove it through the handle.
HANDLE createNew(const fs::path& name) {
    return CreateFileW(name.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A stream over a new file's handle; null (the handle closed) when none can be made.
std::FILE* streamOver(HANDLE handle) {
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        return nullptr;
    }
    std::FILE* file = _fdopen(fd, "wb");
    if (!file)
        _close(fd);
    return file;
}

// Writes bytes and puts them on the disk: a crash after the rename must not
// leave an empty file.
bool writeAndFlush(std::FILE* file, std::string_view bytes,
                   const FileReplacement::ChunkWriter& writer) {
    const bool written = writer ? writer(file, bytes) : writeAll(file, bytes);
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    return std::fflush(file) == 0 && FlushFileBuffers(handle) && written;
}

// Marks the open file for removal; it goes when the handle is closed.
void removeOnClose(HANDLE handle) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition);
}

// Renames the open file to target, replacing it.
bool renameHandle(HANDLE handle, const fs::path& target) {
    const std::wstring name = target.wstring();
    std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(wchar_t));
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->ReplaceIfExists = TRUE;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
    name.copy(info->FileName, name.size());
    return SetFileInformationByHandle(handle, FileRenameInfo, info,
                                      static_cast<DWORD>(buffer.size())) != 0;
}

} // namespace

struct Temporary {
    std::FILE* file = nullptr;
    fs::path name;
    bool renamed = false;
    HANDLE handle() const { return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))); }
};

void TemporaryCloser::operator()(Temporary* temporary) const {
    // removed through the handle, before anyone else could take the name
    if (!temporary->renamed)
        removeOnClose(temporary->handle());
    std::fclose(temporary->file);
    delete temporary;
}

const fs::path& nameOf(const Temporary& temporary) {
    return temporary.name;
}

OpenTemporary writeTemporary(const fs::path& target, std::string_view bytes,
                             const FileReplacement::Options& options) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        const fs::path name = newTemporaryName(target);
        const HANDLE handle = createNew(name);
        if (handle == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS)
                continue;
            break;
        }
        std::FILE* file = streamOver(handle);
        if (!file) {
            DeleteFileW(name.c_str());
            break;
        }
        OpenTemporary temporary(new Temporary{file, name});
        if (writeAndFlush(file, bytes, options.writer))
            return temporary;
        break;
    }
    return OpenTemporary();
}

bool renameOver(Temporary& temporary, const fs::path& target) {
    // A virus scanner or indexer may hold the target for a moment without
    // letting others replace it: tried again for about a second.
    constexpr int kAttempts = 20;
    constexpr auto kPause = std::chrono::milliseconds(50);
    for (int attempt = 1;; ++attempt) {
        if (renameHandle(temporary.handle(), target)) {
            temporary.renamed = true;
            FlushFileBuffers(temporary.handle());
            return true;
        }
        const DWORD error = GetLastError();
        if ((error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED) ||
            attempt == kAttempts)
            return false;
        std::this_thread::sleep_for(kPause);
    }
}

// A save in progress keeps its temporary file open and shared with nobody,
// so DeleteFileW fails on it; one nobody has open was left by a save that
// died.
void removeUnlessInUse(const fs::path& leftover) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(leftover, error);
    if (!error && status.type() == fs::file_type::regular)
        DeleteFileW(leftover.c_str());
}

CopyResult writeCopy(const fs::path& copy, std::string_view bytes, const fs::path&) {
    const HANDLE handle = createNew(copy);
    if (handle == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_EXISTS ? CopyResult::NameTaken : CopyResult::Failed;
    std::FILE* file = streamOver(handle);
    if (!file) {
        DeleteFileW(copy.c_str());
        return CopyResult::Failed;
    }
    if (writeAndFlush(file, bytes, {})) {
        if (std::fclose(file) == 0)
            return CopyResult::Written;
        DeleteFileW(copy.c_str());
        return CopyResult::Failed;
    }
    removeOnClose(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))));
    std::fclose(file);
    return CopyResult::Failed;
}

} // namespace tinqua::platform::file_replacement
