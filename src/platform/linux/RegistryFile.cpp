// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "platform/linux/RegistryFile.h"

#include "platform/FileReplacement.h"
#include "platform/IgnoredFailure.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>

namespace fs = std::filesystem;

namespace tinqua::platform {

namespace {

// The first line that is neither blank nor a comment must be this header or one of the other two
// forms accepted in parse; format always writes this one.
constexpr const char* kHeader = "Windows Registry Editor Version 5.00";

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Compares byte by byte, ignoring case. Key names and value names are matched through it.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Maps the predefined root handles to their key names. Any other value, such as 0x80000004u, has
// no name here, so every call on it fails.
std::optional<std::string> rootName(std::int32_t root) {
    switch (static_cast<std::uint32_t>(root)) {
    case 0x80000000u:
        return "HKEY_CLASSES_ROOT";
    case 0x80000001u:
        return "HKEY_CURRENT_USER";
    case 0x80000002u:
        return "HKEY_LOCAL_MACHINE";
    case 0x80000003u:
        return "HKEY_USERS";
    case 0x80000005u:
        return "HKEY_CURRENT_CONFIG";
    default:
        return std::nullopt;
    }
}

// The full key name, or nothing for an unknown root.
std::optional<std::string> fullKeyName(std::int32_t root, const std::string& path) {
    auto name = rootName(root);
    if (!name)
        return std::nullopt;
    // Leading and trailing backslashes are dropped. For example, root 0x80000001u with path
    // "\Software\X\" gives "HKEY_CURRENT_USER\Software\X". An empty path, or one made only of
    // backslashes, gives the bare root name.
    std::size_t begin = path.find_first_not_of('\\');
    std::size_t end = path.find_last_not_of('\\');
    if (begin != std::string::npos)
        *name += "\\" + path.substr(begin, end - begin + 1);
    return name;
}

// The key of that name in contents, const or not; null when there is none.
template <typename Contents>
auto findKey(Contents& contents, const std::string& name) -> decltype(&contents.keys.front()) {
    for (auto& key : contents.keys)
        if (sameName(key.name, name))
            return &key;
    return nullptr;
}

// A key counts as present when it or any key below it is stored. For example, with "A\B\C" stored,
// "a\b" is found but "a\bc" is not, because the next character must be a backslash.
bool keyOrDescendantExists(const RegistryFile::Contents& contents, const std::string& name) {
    const std::string wanted = lower(name);
    for (const auto& key : contents.keys) {
        const std::string have = lower(key.name);
        if (have == wanted ||
            (have.size() > wanted.size() && have.compare(0, wanted.size(), wanted) == 0 &&
             have[wanted.size()] == '\\'))
            return true;
    }
    return false;
}

// Reads a quoted string starting at text[pos] == '"'; pos ends after the closing quote.
std::optional<std::string> readQuoted(const std::string& text, std::size_t& pos) {
    // A backslash takes the next character literally. Text without a closing quote gives nothing.
    if (pos >= text.size() || text[pos] != '"')
        return std::nullopt;
    std::string result;
    for (++pos; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '\\' && pos + 1 < text.size()) {
            result += text[++pos];
        } else if (c == '"') {
            ++pos;
            return result;
        } else {
            result += c;
        }
    }
    return std::nullopt;
}

// Takes comma-separated groups of one or two hexadecimal digits. Spaces and tabs are skipped even
// between digits, so "0 1" reads as one byte. A trailing comma is accepted, but an empty group as
// in "1,,2" and a group of three digits are rejected. An empty text gives no bytes.
std::optional<std::vector<std::uint8_t>> readHexBytes(const std::string& text) {
    std::vector<std::uint8_t> bytes;
    std::string digits;
    auto flush = [&]() -> bool {
        if (digits.empty())
            return true;
        if (digits.size() > 2)
            return false;
        bytes.push_back(static_cast<std::uint8_t>(std::strtoul(digits.c_str(), nullptr, 16)));
        digits.clear();
        return true;
    };
    for (char c : text) {
        if (std::isxdigit(static_cast<unsigned char>(c))) {
            digits += c;
        } else if (c == ',') {
            if (digits.empty() || !flush())
                return std::nullopt;
        } else if (c != ' ' && c != '\t') {
            return std::nullopt;
        }
    }
    if (!flush())
        return std::nullopt;
    return bytes;
}

std::optional<RegistryData> readData(const std::string& text) {
    RegistryData data;
    // A quoted string becomes a REG_SZ with a terminating zero byte. Anything but blanks after the
    // closing quote rejects the line.
    if (!text.empty() && text[0] == '"') {
        std::size_t pos = 0;
        auto value = readQuoted(text, pos);
        if (!value || text.find_first_not_of(" \t", pos) != std::string::npos)
            return std::nullopt;
        data.type = kRegSz;
        data.bytes.assign(value->begin(), value->end());
        data.bytes.push_back(0);
        return data;
    }
    // the type prefix is at most "hex(" + eight digits + "):"
    const std::string lowered = lower(text.substr(0, 16));
    if (lowered.rfind("dword:", 0) == 0) {
        // Takes one to eight hexadecimal digits and stores them low byte first. For example,
        // "dword:0000012c" gives the bytes 2c 01 00 00.
        const std::string digits = text.substr(6);
        if (digits.empty() || digits.size() > 8 ||
            digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return std::nullopt;
        const auto value = static_cast<std::uint32_t>(std::strtoul(digits.c_str(), nullptr, 16));
        data.type = kRegDword;
        for (int i = 0; i < 4; ++i)
            data.bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        return data;
    }
    std::size_t colon = std::string::npos;
    // colon is the index of the colon, and the bytes start right after it. "hex:" gives colon 3,
    // while "hex(7):" finds ")" at 5 and gives colon 6. A close at 4 means an empty type, as in
    // "hex():".
    if (lowered.rfind("hex:", 0) == 0) {
        data.type = kRegBinary;
        colon = 3;
    } else if (lowered.rfind("hex(", 0) == 0) {
        const std::size_t close = lowered.find("):");
        if (close == std::string::npos || close == 4)
            return std::nullopt;
        const std::string type = lowered.substr(4, close - 4);
        // At most eight hexadecimal digits keep the type within 32 bits. Because the search for
        // "):" sees only the 16 lowered characters, a longer type is not found at all.
        if (type.size() > 8 || type.find_first_not_of("0123456789abcdef") != std::string::npos)
            return std::nullopt;
        data.type = static_cast<std::uint32_t>(std::strtoul(type.c_str(), nullptr, 16));
        colon = close + 1;
    } else {
        return std::nullopt;
    }
    auto bytes = readHexBytes(text.substr(colon + 1));
    if (!bytes)
        return std::nullopt;
    data.bytes = std::move(*bytes);
    return data;
}

// Escapes only backslash and quote, which is exactly what readQuoted undoes.
std::string escapeQuoted(const std::string& text) {
    std::string result = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"')
            result += '\\';
        result += c;
    }
    return result + "\"";
}

// A REG_SZ whose text can stand in quotes on one line.
bool isPlainText(const RegistryData& data) {
    // Text with a control character, or without its terminating zero, falls through to the hex
    // form, which keeps every byte.
    if (data.type != kRegSz || data.bytes.empty() || data.bytes.back() != 0)
        return false;
    return std::none_of(data.bytes.begin(), data.bytes.end() - 1,
                        [](std::uint8_t b) { return b < 0x20 || b == 0x7f; });
}

std::string formatData(const RegistryData& data) {
    if (isPlainText(data))
        return escapeQuoted(std::string(data.bytes.begin(), data.bytes.end() - 1));
    if (data.type == kRegDword && data.bytes.size() == 4) {
        std::uint32_t value = 0;
        // Rebuilds the value from the low-byte-first bytes. For example, 2c 01 00 00 prints as
        // "dword:0000012c", the inverse of readData.
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | data.bytes[static_cast<std::size_t>(i)];
        char digits[16];
        std::snprintf(digits, sizeof digits, "dword:%08x", value);
        return digits;
    }
    std::string result;
    if (data.type == kRegBinary) {
        result = "hex:";
    } else {
        char prefix[24];
        // Prints the type in hexadecimal without leading zeros, in the form readData accepts.
        std::snprintf(prefix, sizeof prefix, "hex(%x):", data.type);
        result = prefix;
    }
    for (std::size_t i = 0; i < data.bytes.size(); ++i) {
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02x", data.bytes[i]);
        if (i > 0)
            result += ',';
        result += pair;
    }
    return result;
}

// The n-th name for a copy of a damaged settings file.
fs::path damagedCopyName(const fs::path& file, int n) {
    fs::path copy = file;
    copy += n == 0 ? ".damaged" : ".damaged." + std::to_string(n);
    return copy;
}

// Marks a file that exists but could not be read; modify refuses to replace contents marked this
// way.
std::shared_ptr<const RegistryFile::Contents> unreadableContents() {
    auto contents = std::make_shared<RegistryFile::Contents>();
    contents->unreadable = true;
    return contents;
}

} // namespace

// Holds a lock on the lock file beside the settings file for one scope.
class RegistryFile::FileLock {
public:
    // Opens the lock file beside the settings file, creating it only when asked. If it cannot be
    // opened for writing, it falls back to read-only, which flock still accepts.
    FileLock(const fs::path& file, bool create) {
        fs::path lockPath = file;
        lockPath += ".lock";
        fd_ = ::open(lockPath.c_str(), O_RDWR | (create ? O_CREAT : 0) | O_CLOEXEC, 0600);
        if (fd_ < 0)
            fd_ = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    }
    ~FileLock() {
        if (fd_ >= 0)
            ::close(fd_); // releases the lock
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool open() const { return fd_ >= 0; }
    // Retries only after an interruption by a signal. Any other failure, including a would-block
    // under LOCK_NB, returns false and leaves errno set for the caller.
    bool lock(int operation) const {
        while (fd_ >= 0) {
            if (::flock(fd_, operation) == 0)
                return true;
            if (errno != EINTR)
                return false;
        }
        return false;
    }
    // Waits at most `wait` for the lock; false when another program still holds it.
    bool lock(int operation, std::chrono::milliseconds wait) const {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        // Tries without blocking every 20 ms until the deadline. A wait of zero tries exactly
        // once.
        while (!lock(operation | LOCK_NB)) {
            if (fd_ < 0 || errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

private:
    int fd_ = -1;
};

RegistryFile::RegistryFile(fs::path file) : file_(std::move(file)) {}

fs::path RegistryFile::defaultPath() {
    fs::path base;
    // XDG_CONFIG_HOME counts only when it is an absolute path. Otherwise $HOME/.config is used,
    // and without HOME the temporary directory.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        base = config;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".config";
    else
        base = fs::temp_directory_path();
    return base / "Kelvo" / "Tinqua.reg";
}

RegistryFile::Contents RegistryFile::parse(std::string_view text) {
    Contents contents;
    // Lines, with a hexadecimal value that goes on over several lines ending
    // in a backslash joined into one.
    std::vector<std::string> lines;
    bool lastIsHex = false;
    // Splits on newlines and drops a trailing carriage return, so files with CRLF line ends read
    // the same.
    for (std::size_t begin = 0; begin < text.size();) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(begin, end - begin);
        begin = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Joins a line onto the previous one only while that line holds "=hex" and still ends in a
        // backslash, dropping the new line's leading blanks. For example, a first line ending in
        // "=hex:01,\" followed by a line "  02" joins into one line ending in "=hex:01,02".
        if (lastIsHex && !lines.back().empty() && lines.back().back() == '\\') {
            lines.back().pop_back();
            line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
            lines.back() += line;
        } else {
            lines.emplace_back(line);
            lastIsHex = line.find("=hex") != std::string_view::npos;
        }
    }
    bool headerSeen = false;
    // index of each key and, per key, of each value, by lower-case name
    std::unordered_map<std::string, std::size_t> keyIndex;
    std::vector<std::unordered_map<std::string, std::size_t>> valueIndex;
    constexpr std::size_t kNoKey = static_cast<std::size_t>(-1);
    std::size_t current = kNoKey;
    for (const std::string& line : lines) {
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == ';')
            continue;
        // The first meaningful line is expected to be a header. If it is something else, the
        // contents are marked damaged, but that line is still parsed as a key or a value.
        if (!headerSeen) {
            headerSeen = true;
            if (line == kHeader || line == "\xEF\xBB\xBF" + std::string(kHeader) ||
                line == "REGEDIT4")
                continue;
            contents.damaged = true;
        }
        if (line[0] == '[') {
            const std::size_t close = line.rfind(']');
            // An empty "[]", a line with no closing bracket, or a "[-" line marks the contents
            // damaged. The values that follow are dropped until the next valid key line.
            if (close == std::string::npos || close < 2 || line[1] == '-') {
                contents.damaged = true;
                current = kNoKey;
                continue;
            }
            std::string name = line.substr(1, close - 1);
            // Key lines that differ only in case merge into the first key, which keeps its first
            // spelling.
            const auto [it, added] = keyIndex.emplace(lower(name), contents.keys.size());
            if (added) {
                contents.keys.push_back({std::move(name), {}});
                valueIndex.emplace_back();
            }
            current = it->second;
            continue;
        }
        std::size_t pos = 0;
        std::optional<std::string> name;
        // "@" stands for the unnamed default value, stored with the empty name.
        if (line[0] == '@') {
            name = "";
            pos = 1;
        } else {
            name = readQuoted(line, pos);
        }
        std::optional<RegistryData> data;
        if (name && pos < line.size() && line[pos] == '=')
            data = readData(line.substr(pos + 1));
        // A value before any key, or one whose name or data cannot be read, is dropped and marks
        // the contents damaged.
        if (current == kNoKey || !data) {
            contents.damaged = true;
            continue;
        }
        auto& values = contents.keys[current].values;
        // A repeated value name replaces the earlier data but keeps its position and first
        // spelling.
        const auto [it, added] = valueIndex[current].emplace(lower(*name), values.size());
        if (added)
            values.emplace_back(std::move(*name), std::move(*data));
        else
            values[it->second].second = std::move(*data);
    }
    return contents;
}

// Writes the header, a blank line, then each key with its values and a blank line after each key.
// This is the layout parse reads back, with the empty name written as @.
std::string RegistryFile::format(const Contents& contents) {
    std::string text = std::string(kHeader) + "\n\n";
    for (const Key& key : contents.keys) {
        text += "[" + key.name + "]\n";
        for (const auto& [name, data] : key.values)
            text += (name.empty() ? std::string("@") : escapeQuoted(name)) + "=" +
                    formatData(data) + "\n";
        text += "\n";
    }
    return text;
}

// The identity compares device, inode, size and the modification time down to nanoseconds. A
// replaced or rewritten file therefore reads as changed.
bool RegistryFile::Identity::operator==(const Identity& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

std::shared_ptr<const RegistryFile::Contents> RegistryFile::load() const {
    std::error_code error;
    if (!fs::is_directory(file_.parent_path(), error))
        return std::make_shared<const Contents>(); // nothing stored yet; reading creates no folder
    // The first read clears what interrupted writes left behind, when no
    // other program is writing just now. Reads themselves take no lock: the
    // file is only ever replaced whole, so a read sees the old or the new one.
    if (!staleRemoved_) {
        // Takes only a try-lock. If another program is writing, the leftovers may be its file in
        // progress, so the cleanup is tried again at the next load.
        FileLock lock(file_, true);
        if (lock.lock(LOCK_EX | LOCK_NB)) {
            staleRemoved_ = true;
            if (const auto target = FileReplacement::target(file_))
                FileReplacement::removeLeftovers(*target);
        }
    }
    return readFile();
}

std::shared_ptr<const RegistryFile::Contents> RegistryFile::readFile() const {
    // When an opener_ is set, it is used in place of open.
    const int fd = opener_ ? opener_(file_.c_str(), O_RDONLY | O_CLOEXEC)
                           : ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int reason = errno;
        // A missing file reads as empty and forgets the cached identity. Any other open failure
        // gives unreadable contents.
        if (reason == ENOENT) {
            cachedIdentity_.reset();
            return std::make_shared<const Contents>();
        }
        qCWarning(settingsLog, "cannot open %s: %s", file_.c_str(), std::strerror(reason));
        return unreadableContents();
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        qCWarning(settingsLog, "%s is not a readable file", file_.c_str());
        return unreadableContents();
    }
    const Identity identity{info.st_dev, info.st_ino, info.st_size, info.st_mtim};
    // The same identity as the last read or write returns the shared cached contents without
    // reading the file.
    if (cached_ && cachedIdentity_ && *cachedIdentity_ == identity) {
        ::close(fd);
        return cached_;
    }
    Contents contents;
    // A file over kMaxFileSize counts as damaged without being read, so a later write first keeps
    // a copy of it.
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileSize) {
        contents.damaged = true;
    } else {
        // what was opened is read, to its end, whatever happens to the name meanwhile
        std::string text;
        text.reserve(static_cast<std::size_t>(info.st_size));
        char buffer[65536];
        bool failed = false;
        // Also stops once the text grows past the limit, in case the file grew after fstat.
        while (text.size() <= kMaxFileSize) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                failed = n < 0;
                break;
            }
            text.append(buffer, static_cast<std::size_t>(n));
        }
        if (failed) {
            qCWarning(settingsLog, "cannot read %s: %s", file_.c_str(), std::strerror(errno));
            ::close(fd);
            return unreadableContents();
        }
        if (text.size() > kMaxFileSize) {
            contents.damaged = true;
        } else {
            // readCount_ counts only the reads that actually parse.
            ++readCount_;
            contents = parse(text);
        }
    }
    ::close(fd);
    // Damaged contents are cached too, so a file that is too large is not looked at again until
    // its identity changes.
    cached_ = std::make_shared<const Contents>(std::move(contents));
    cachedIdentity_ = identity;
    return cached_;
}

// The first blocked write waits the full lockWait_. Later ones try only once, until one of them
// gets the lock.
bool RegistryFile::waitFor(const FileLock& lock, int operation) {
    // once a wait ran out, the next ones only try, until a lock is had again
    lockHeldElsewhere_ =
        !lock.lock(operation, lockHeldElsewhere_ ? std::chrono::milliseconds(0) : lockWait_);
    return !lockHeldElsewhere_;
}

template <typename Change> bool RegistryFile::modify(Change change) {
    std::error_code error;
    // The folder is made first because the lock file lives in it. If that fails, the lock cannot
    // open and the write is refused.
    fs::create_directories(file_.parent_path(), error);
    FileLock lock(file_, true);
    if (!lock.open())
        return false;
    if (!waitFor(lock, LOCK_EX)) {
        qCWarning(settingsLog, "not writing %s: another program holds %s.lock", file_.c_str(),
                  file_.c_str());
        return false;
    }
    // The read happens under the exclusive lock. The change is therefore applied to the latest
    // file, and no other writer's change is lost between the read and the replace.
    const auto current = readFile();
    if (current->unreadable) {
        qCWarning(settingsLog, "not replacing %s, which could not be read", file_.c_str());
        return false;
    }
    // Changes a copy, so the shared cached contents that other callers may hold stay as they are.
    Contents contents = *current;
    change(contents);
    return replaceLocked(contents);
}

bool RegistryFile::replaceLocked(const Contents& contents) {
    // The target follows symbolic links, so the file a link points to is replaced rather than the
    // link itself.
    const auto target = FileReplacement::target(file_);
    if (!target) {
        qCWarning(settingsLog, "cannot follow the links of %s", file_.c_str());
        return false;
    }
    std::error_code error;
    // Damaged contents have lost what parse could not read. The old file is therefore copied first
    // under the .damaged names, with up to 100 tries. Without a copy, nothing is written.
    if (contents.damaged && fs::exists(*target, error) &&
        !FileReplacement::keepCopy(
            *target, [&target](int n) { return damagedCopyName(*target, n); }, 100)) {
        qCWarning(settingsLog, "not replacing the damaged %s: no copy of it could be kept",
                  target->c_str());
        return false;
    }
    FileReplacement::Options options;
    options.access = FileReplacement::NewFileAccess::OwnerOnly;
    options.writer = writer_;
    if (!FileReplacement::replace(*target, format(contents), options)) {
        const int reason = errno; // before the log's own file reads
        qCWarning(settingsLog, "cannot replace %s: %s", target->c_str(), std::strerror(reason));
        return false;
    }
    // The file now holds these contents; the next read needs no parse. No
    // other writer can have come in between: the exclusive lock is held.
    struct stat info {};
    // If stat fails, the identity is forgotten and the next read parses the file again.
    if (::stat(target->c_str(), &info) != 0) {
        cachedIdentity_.reset();
        return true;
    }
    auto kept = std::make_shared<Contents>(contents);
    // The written text is freshly formatted, so the cached copy is no longer damaged.
    kept->damaged = false;
    cached_ = std::move(kept);
    cachedIdentity_ = Identity{info.st_dev, info.st_ino, info.st_size, info.st_mtim};
    return true;
}

bool RegistryFile::keyExists(std::int32_t root, const std::string& path) {
    const auto name = fullKeyName(root, path);
    if (!name)
        return false;
    // The root itself always exists, even when nothing is stored.
    if (sameName(*name, *rootName(root)))
        return true;
    return keyOrDescendantExists(*load(), *name);
}

bool RegistryFile::createKey(std::int32_t root, const std::string& path) {
    const auto name = fullKeyName(root, path);
    if (!name)
        return false;
    // The check without the lock spares a write for a key that already exists. modify checks again
    // under the lock.
    if (keyExists(root, path))
        return true;
    return modify([&](Contents& contents) {
        // Adds the key only when neither it nor a key below it is stored, since a stored subkey
        // already makes it exist.
        if (!keyOrDescendantExists(contents, *name))
            contents.keys.push_back({*name, {}});
    });
}

std::optional<RegistryData> RegistryFile::queryValue(std::int32_t root, const std::string& path,
                                                     const std::string& name) {
    const auto keyName = fullKeyName(root, path);
    if (!keyName)
        return std::nullopt;
    const auto contents = load();
    const Key* key = findKey(*contents, *keyName);
    if (!key)
        return std::nullopt;
    // Names are compared ignoring case. parse keeps value names unique per key, so at most one
    // value can match.
    for (const auto& [valueName, data] : key->values)
        if (sameName(valueName, name))
            return data;
    return std::nullopt;
}

bool RegistryFile::setValue(std::int32_t root, const std::string& path, const std::string& name,
                            const RegistryData& data) {
    const auto keyName = fullKeyName(root, path);
    if (!keyName)
        return false;
    // A missing key is created. An existing value keeps its position and spelling, and only its
    // data is replaced.
    return modify([&](Contents& contents) {
        Key* key = findKey(contents, *keyName);
        if (!key) {
            contents.keys.push_back({*keyName, {}});
            key = &contents.keys.back();
        }
        for (auto& [valueName, existing] : key->values) {
            if (sameName(valueName, name)) {
                existing = data;
                return;
            }
        }
        key->values.emplace_back(name, data);
    });
}

} // namespace tinqua::platform
