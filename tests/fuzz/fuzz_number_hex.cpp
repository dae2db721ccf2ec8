// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The readers of typed numbers and hexadecimal colour texts on any text.
#include "color/HexText.h"
#include "color/NumberText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    tinqua::leadingNumber(text);
    tinqua::isNumeric(text);
    if (const auto color = tinqua::hexTextToColorRef(text);
        color && (*color < 0 || *color > 0xFFFFFF))
        std::abort();
    // the same bytes as UTF-16 code units, as the hex box hands them over
    std::u16string wide;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        wide += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    tinqua::rearrangeHexText(wide);
    if (const auto color = tinqua::hexTextToColorRef(wide);
        color && (*color < 0 || *color > 0xFFFFFF))
        std::abort();
    return 0;
}
