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

    // True when target now holds exactly bytes. On false, target is as it
    // was before and no temporary file is left behind. An empty writer
    // writes with fwrite; tests pass one that fails.
    static bool replace(const std::filesystem::path& target, std::string_view bytes,
                        const ChunkWriter& writer = {});

private:
    static mode_t currentUmask();
};

} // namespace tinqua::history
