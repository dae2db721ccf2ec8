// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Settings kept as a registry export file:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\SOFTWARE\Kelvo\Tinqua\3.0]
//   "last_color"="0000ff"
//   "path"=hex(2):25,48,4f,4d,45,25,00
//   "count"=dword:0000000a
//
// Every write re-reads the file under an exclusive lock held on a lock file
// beside it, applies the change and replaces the file atomically, so two
// programs writing different values lose neither. A damaged file reads as
// whatever parsed; before it is first replaced, a verified copy of it is
// kept. A file that exists but cannot be read is never replaced. Reads take
// no lock (the file is only ever replaced whole) and parse the file only when
// it changed since the last read.

#include "platform/FileReplacement.h"
#include "platform/RegistryStore.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <sys/types.h>

namespace tinqua::platform {

class RegistryFile : public RegistryStore {
public:
    explicit RegistryFile(std::filesystem::path file);

    // $XDG_CONFIG_HOME/Kelvo/Tinqua.reg, or ~/.config/Kelvo/Tinqua.reg.
    static std::filesystem::path defaultPath();

    const std::filesystem::path& path() const { return file_; }

    bool keyExists(std::int32_t root, const std::string& path) override;
    bool createKey(std::int32_t root, const std::string& path) override;
    std::optional<RegistryData> queryValue(std::int32_t root, const std::string& path,
                                           const std::string& name) override;
    bool setValue(std::int32_t root, const std::string& path, const std::string& name,
                  const RegistryData& data) override;

    // Files larger than this are not read (they count as damaged).
    static constexpr std::uintmax_t kMaxFileSize = 4 * 1024 * 1024;

    // Parsed form, exposed for tests of the format.
    struct Key {
        std::string name; // full name as written, e.g. HKEY_CURRENT_USER\SOFTWARE\Kelvo
        std::vector<std::pair<std::string, RegistryData>> values;
    };
    struct Contents {
        std::vector<Key> keys;
        bool damaged = false;
        bool unreadable = false; // the file exists but could not be read
    };
    static Contents parse(std::string_view text);
    static std::string format(const Contents& contents);

    // How many times this object has read and parsed the file.
    int readCount() const { return readCount_; }

    // Opens the settings file; replaceable so tests can make it fail as a
    // full disk or a foreign owner would, whoever runs them.
    using Opener = std::function<int(const char* path, int flags)>;
    void setOpener(Opener opener) { opener_ = std::move(opener); }

    // Writes the new file's bytes; replaceable so tests can hold a save
    // half-way, as a slow disk would.
    void setWriter(FileReplacement::ChunkWriter writer) { writer_ = std::move(writer); }

    // How long a write waits for another program's lock on the file before
    // it refuses. After a wait that ran out, later ones only try, until a
    // lock is had again.
    static constexpr std::chrono::milliseconds kLockWait{3000};
    void setLockWait(std::chrono::milliseconds wait) { lockWait_ = wait; }

private:
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        std::timespec modified{};
        bool operator==(const Identity& other) const;
    };

    class FileLock;
    bool waitFor(const FileLock& lock, int operation);
    std::shared_ptr<const Contents> load() const;
    std::shared_ptr<const Contents> readFile() const;
    template <typename Change> bool modify(Change change);
    bool replaceLocked(const Contents& contents);

    std::filesystem::path file_;
    Opener opener_;
    FileReplacement::ChunkWriter writer_;
    mutable std::optional<Identity> cachedIdentity_;
    mutable std::shared_ptr<const Contents> cached_;
    mutable int readCount_ = 0;
    mutable bool staleRemoved_ = false;
    std::chrono::milliseconds lockWait_ = kLockWait;
    bool lockHeldElsewhere_ = false;
};

} // namespace tinqua::platform
