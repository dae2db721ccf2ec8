#pragma once
// Replaces a file's contents so that the old file survives any failure:
// the bytes go to a temporary file in the same folder, which takes the old
// file's place only once it is completely written and on the disk. The new
// file keeps the old one's permissions; when the name is a symbolic link,
// the file it points at is replaced and the link stays. Temporary files
// that an interrupted save left behind are removed by the next save.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string_view>
#include <sys/types.h>

namespace tinqua::history {

class AtomicFileWriter {
public:
    // Writes bytes to an open file; false when not all of them were written.
    using ChunkWriter = std::function<bool(std::FILE* file, std::string_view bytes)>;

    // Whether the file being replaced is kept. When it is, and its contents
    // differ from the new ones, a copy goes to the first free name of
    // target + ".bak", ".bak.1", ".bak.2", ... before target is replaced; an
    // existing copy is never overwritten. When no copy can be made (the old
    // file cannot be read, or no name is free), target is not replaced.
    enum class KeepReplaced { No, Yes };
    static constexpr int kMaxKeptCopies = 1000;

    // True when target now holds exactly bytes. On false, target is as it
    // was before and no temporary file is left behind. An empty writer
    // writes with fwrite; tests pass one that fails.
    static bool replace(const std::filesystem::path& target, std::string_view bytes,
                        const ChunkWriter& writer = {}, KeepReplaced keep = KeepReplaced::No);

    // The name of the n-th kept copy of target (0: target + ".bak").
    static std::filesystem::path keptCopyName(const std::filesystem::path& target, int n);

private:
    static mode_t currentUmask();
};

} // namespace tinqua::history
