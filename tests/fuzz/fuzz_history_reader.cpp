// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The history file reader on any bytes: it must neither crash nor leak.
#include "history/HistoryFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tinqua::history::HistoryFile::parse(bytes);
    return 0;
}
