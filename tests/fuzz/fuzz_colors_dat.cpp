// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The named colour file's line code: decoding any bytes, and encoding any
// text that can be encoded, which must decode to itself. The first line of
// the input is the key, the rest the text.
#include "color/ModEncDec.h"
#include "color/Rounding.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace Code = tinqua::ModEncDec;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\n');
    std::string key(input.substr(0, split == std::string_view::npos ? 0 : split));
    const std::string_view text = split == std::string_view::npos ? input : input.substr(split + 1);

    std::string decodeKey = key;
    Code::DecodeText(text, decodeKey);
    Code::StripBlanks(text);

    std::string encodeKey = key;
    std::string encoded;
    try {
        encoded = Code::EncodeText(text, encodeKey);
    } catch (const tinqua::OverflowError&) {
        return 0; // a character the key pushes past three digits: refused, as documented
    }
    std::string again = key;
    if (Code::DecodeText(encoded, again) != text)
        std::abort();
    return 0;
}
