/*
 * Keeps the settings in one text file in the registry export format. load reads the file and parse
 * turns it into keys in file order, each with its named values in order; format turns them back
 * into text. Every change goes through modify, which holds an exclusive flock on a separate lock
 * file, reloads the file, applies the change, and swaps in a freshly written temporary file by
 * rename. Key and value names compare without regard to ASCII case, and each stored key name
 * starts with the HKEY_ name of its root. Bad lines are dropped and mark the contents damaged, so
 * the next write first keeps a copy of the old file; keyExists and queryValue read without the
 * lock.
 */
#include "RegistryFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tinqua::platform {

namespace {

// format always writes this header; parse also accepts it after a UTF-8 byte order mark, and
// accepts the older REGEDIT4 header.
constexpr const char* kHeader = "Windows Registry Editor Version 5.00";

// The unsigned char cast keeps bytes above 127 valid as tolower arguments; only letters the
// current C locale knows are lowered.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool sameName(const std::string& a, const std::string& b) {
    return lower(a) == lower(b);
}

// Roots outside these five values yield nothing, and every public method then fails or finds
// nothing.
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
    std::size_t begin = path.find_first_not_of('\\');
    std::size_t end = path.find_last_not_of('\\');
    if (begin != std::string::npos)
        *name += "\\" + path.substr(begin, end - begin + 1);
    return name;
}

// The pointer points into contents.keys and is valid only until that vector grows.
RegistryFile::Key* findKey(RegistryFile::Contents& contents, const std::string& name) {
    for (auto& key : contents.keys)
        if (sameName(key.name, name))
            return &key;
    return nullptr;
}

// A key counts as present when a stored key is it or lies beneath it, because the file lists only
// keys that were created or given values; the backslash test keeps A\B from matching A\BC.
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

// Reads comma-separated hex pairs: "01, ff,0a" gives 01 ff 0a. Blanks are skipped even inside a
// pair, so "f f" reads as ff. A trailing comma is accepted, but a run of three digits, an empty
// entry or any other character fails; an empty text gives no bytes.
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
    // A quoted value may be followed only by blanks; it becomes a REG_SZ with its bytes as read
    // plus one terminating zero.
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
    const std::string lowered = lower(text);
    if (lowered.rfind("dword:", 0) == 0) {
        // The digits come from the original text after the six-character prefix, and the prefix
        // may be in any case; eight hex digits at most always fit in 32 bits.
        const std::string digits = text.substr(6);
        if (digits.empty() || digits.size() > 8 ||
            digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return std::nullopt;
        const auto value = static_cast<std::uint32_t>(std::strtoul(digits.c_str(), nullptr, 16));
        data.type = kRegDword;
        // Stored low byte first: dword:0000ff01 becomes the bytes 01 ff 00 00.
        for (int i = 0; i < 4; ++i)
            data.bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        return data;
    }
    std::size_t colon = std::string::npos;
    if (lowered.rfind("hex:", 0) == 0) {
        data.type = kRegBinary;
        colon = 3;
    } else if (lowered.rfind("hex(", 0) == 0) {
        const std::size_t close = lowered.find("):");
        // close == 4 means empty parentheses, as in hex():.
        if (close == std::string::npos || close == 4)
            return std::nullopt;
        const std::string type = lowered.substr(4, close - 4);
        if (type.size() > 8 || type.find_first_not_of("0123456789abcdef") != std::string::npos)
            return std::nullopt;
        // The type code is read as hex, so hex(7): gives type 7 and hex(b): gives 11; colon ends
        // up on the ':' before the bytes in both branches.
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
    // Only a zero-terminated REG_SZ with no control byte before its terminator is written quoted.
    // One holding a newline or an inner zero falls through to the hex(1): form, so each value
    // stays on one line.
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
        // Rebuilds the value from four little-endian bytes; a DWORD of any other length is written
        // as hex(4): bytes instead.
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | data.bytes[static_cast<std::size_t>(i)];
        char digits[16];
        // The value is always written as eight lower-case digits, so 0xff01 becomes
        // dword:0000ff01; the 14 characters and the terminator fit in the buffer.
        std::snprintf(digits, sizeof digits, "dword:%08x", value);
        return digits;
    }
    std::string result;
    if (data.type == kRegBinary) {
        result = "hex:";
    } else {
        char prefix[24];
        // Any other type keeps its code in hex, e.g. REG_MULTI_SZ as hex(7):.
        std::snprintf(prefix, sizeof prefix, "hex(%x):", data.type);
        result = prefix;
    }
    for (std::size_t i = 0; i < data.bytes.size(); ++i) {
        char pair[4];
        // All bytes go on one line joined by commas, with no backslash continuation; parse reads
        // both forms.
        std::snprintf(pair, sizeof pair, "%02x", data.bytes[i]);
        if (i > 0)
            result += ',';
        result += pair;
    }
    return result;
}

// Loops because write may take only part of the text, and retries when a signal interrupts it; any
// other error fails the whole write.
bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Keeps a copy of a damaged settings file before it is replaced.
void keepDamagedCopy(const fs::path& file) {
    // Copies to the first free name among file.damaged and file.damaged.1 to .99. When all 100
    // names are taken or the copy fails, nothing is kept and the replacement still goes ahead.
    std::error_code error;
    for (int n = 0; n < 100; ++n) {
        fs::path copy = file;
        copy += n == 0 ? ".damaged" : ".damaged." + std::to_string(n);
        if (fs::exists(copy, error))
            continue;
        fs::copy_file(file, copy, error);
        return;
    }
}

} // namespace

RegistryFile::RegistryFile(fs::path file) : file_(std::move(file)) {}

// XDG_CONFIG_HOME counts only when it is an absolute path. Otherwise HOME/.config is used, and
// with no HOME the temporary folder; HOME=/home/a gives /home/a/.config/Kelvo/Tinqua.reg.
fs::path RegistryFile::defaultPath() {
    fs::path base;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        base = config;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".config";
    else
        base = fs::temp_directory_path();
    return base / "Kelvo" / "Tinqua.reg";
}

RegistryFile::Contents RegistryFile::parse(const std::string& text) {
    Contents contents;
    std::vector<std::string> lines;
    {
        std::string line;
        std::istringstream stream(text);
        // CR LF line endings are read by dropping the carriage return.
        while (std::getline(stream, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // a hexadecimal value may go on over several lines ending in a backslash
            if (!lines.empty() && !lines.back().empty() && lines.back().back() == '\\' &&
                lines.back().find("=hex") != std::string::npos) {
                lines.back().pop_back();
                lines.back() += line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
            } else {
                lines.push_back(line);
            }
        }
    }
    bool headerSeen = false;
    Key* current = nullptr;
    for (const std::string& line : lines) {
        // Blank lines and lines starting with ';' are skipped and never count as the header.
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == ';')
            continue;
        // Only the first meaningful line may be the header; a file without one is still read, but
        // it is marked damaged so the next write keeps a copy.
        if (!headerSeen) {
            headerSeen = true;
            if (line == kHeader || line == "\xEF\xBB\xBF" + std::string(kHeader) ||
                line == "REGEDIT4")
                continue;
            contents.damaged = true;
        }
        if (line[0] == '[') {
            const std::size_t close = line.rfind(']');
            // A deletion entry [-...], a line with no closing bracket or an empty [] is damage;
            // current becomes null, so the values up to the next key are dropped as damage too.
            if (close == std::string::npos || close < 2 || line[1] == '-') {
                contents.damaged = true;
                current = nullptr;
                continue;
            }
            const std::string name = line.substr(1, close - 1);
            // A repeated key section merges into the first one found without regard to case, and
            // keeps the first spelling.
            current = findKey(contents, name);
            if (!current) {
                // push_back may move the vector, but current is reassigned at each section and
                // never used across a later push.
                contents.keys.push_back({name, {}});
                current = &contents.keys.back();
            }
            continue;
        }
        std::size_t pos = 0;
        std::optional<std::string> name;
        // '@' names the key's default value, stored under an empty name; format writes it back as
        // '@'.
        if (line[0] == '@') {
            name = "";
            pos = 1;
        } else {
            name = readQuoted(line, pos);
        }
        std::optional<RegistryData> data;
        if (name && pos < line.size() && line[pos] == '=')
            data = readData(line.substr(pos + 1));
        // A value outside any key, a missing '=' or data that cannot be read drops the line and
        // marks the contents damaged.
        if (!current || !data) {
            contents.damaged = true;
            continue;
        }
        auto existing = std::find_if(current->values.begin(), current->values.end(),
                                     [&](const auto& v) { return sameName(v.first, *name); });
        // A repeated value name keeps its first position and spelling but takes the last data.
        if (existing != current->values.end())
            existing->second = *data;
        else
            current->values.emplace_back(*name, *data);
    }
    return contents;
}

std::string RegistryFile::format(const Contents& contents) {
    // Keys and values come out in stored order with a blank line after each key; key names are
    // written without escaping.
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

RegistryFile::Contents RegistryFile::load() const {
    std::error_code error;
    // A missing file reads as empty and undamaged, so the first write creates it without keeping a
    // copy.
    if (!fs::exists(file_, error))
        return {};
    const std::uintmax_t size = fs::file_size(file_, error);
    // A size error or a file over kMaxFileSize counts as damaged, so the next write keeps a copy
    // and then replaces the file with just the change.
    if (error || size > kMaxFileSize)
        return Contents{{}, true};
    std::ifstream in(file_, std::ios::binary);
    if (!in)
        return Contents{{}, true};
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // gcount trims the text when the file shrank between the size check and the read.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return parse(text);
}

template <typename Change> bool RegistryFile::modify(Change change) {
    std::error_code error;
    // When the folder cannot be created, open fails below, so the change returns false.
    fs::create_directories(file_.parent_path(), error);
    fs::path lockPath = file_;
    lockPath += ".lock";
    // The lock sits on a separate file because the settings file is replaced by rename, and a lock
    // on the old file would not hold back a writer that opens the new one.
    const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0)
        return false;
    bool ok = false;
    if (::flock(lock, LOCK_EX) == 0) {
        // Reloading under the lock means a change written by another process since the last read
        // is kept; change edits this fresh copy.
        Contents contents = load();
        const bool wasDamaged = contents.damaged;
        change(contents);
        fs::path temp = file_;
        temp += ".XXXXXX";
        std::string tempName = temp.string();
        // mkstemp replaces the six X's with a unique name in the same folder, so the rename below
        // stays on one file system and swaps the file in one step.
        const int fd = ::mkstemp(tempName.data());
        if (fd >= 0) {
            // fsync runs before the rename so the new text is on disk before the settings name
            // points to it.
            const bool written = writeAll(fd, format(contents)) && ::fsync(fd) == 0;
            ::close(fd);
            // A damaged file is copied only once the new text is fully written, just before the
            // rename replaces it.
            if (written && wasDamaged && fs::exists(file_, error))
                keepDamagedCopy(file_);
            ok = written && ::rename(tempName.c_str(), file_.c_str()) == 0;
            // On any failure the temporary file is removed and the old settings file stays as it
            // was.
            if (!ok)
                ::unlink(tempName.c_str());
        }
        ::flock(lock, LOCK_UN);
    }
    ::close(lock);
    return ok;
}

bool RegistryFile::keyExists(std::int32_t root, const std::string& path) {
    const auto name = fullKeyName(root, path);
    if (!name)
        return false;
    // A path with nothing but backslashes names the root itself, which always exists; rootName
    // cannot be empty here, because fullKeyName succeeded.
    if (sameName(*name, *rootName(root)))
        return true;
    return keyOrDescendantExists(load(), *name);
}

bool RegistryFile::createKey(std::int32_t root, const std::string& path) {
    const auto name = fullKeyName(root, path);
    if (!name)
        return false;
    // An existing key returns without writing. Inside modify the check runs again against the
    // reloaded contents, and only the named key is stored; its parents count as present through
    // keyOrDescendantExists.
    if (keyExists(root, path))
        return true;
    return modify([&](Contents& contents) {
        if (!keyOrDescendantExists(contents, *name))
            contents.keys.push_back({*name, {}});
    });
}

std::optional<RegistryData> RegistryFile::queryValue(std::int32_t root, const std::string& path,
                                                     const std::string& name) {
    const auto keyName = fullKeyName(root, path);
    if (!keyName)
        return std::nullopt;
    Contents contents = load();
    const Key* key = findKey(contents, *keyName);
    if (!key)
        return std::nullopt;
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
    return modify([&](Contents& contents) {
        // A missing key is added at the end holding just this value; its parent keys are not
        // written, yet they count as present.
        Key* key = findKey(contents, *keyName);
        if (!key) {
            contents.keys.push_back({*keyName, {}});
            key = &contents.keys.back();
        }
        // An existing value is replaced in place, keeping its position and the spelling of its
        // name.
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
