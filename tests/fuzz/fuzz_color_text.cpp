// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The check of a colour text handed to the clipboard keeper, on any text:
// what it takes is one short line of printable characters.
#include "color/ColorFormats.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!tinqua::ColorFormats::formatOfText(text))
        return 0;
    // the longest form it takes, color(xyz-d65 ...) with every decimal, has 35 characters
    if (text.size() > 40 || std::any_of(text.begin(), text.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e;
        }))
        std::abort();
    return 0;
}
