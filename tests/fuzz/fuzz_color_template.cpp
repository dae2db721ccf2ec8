// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The colour template of --pick --format on any text: it ends, keeps what it
// does not understand as written, and grows no text out of proportion.
#include "color/ColorTemplate.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view pattern(reinterpret_cast<const char*>(data), size);
    // the colour from the first bytes, so that every field's value is tried
    tinqua::ColorRef color = 0;
    for (std::size_t i = 0; i < size && i < 3; ++i)
        color = color * 256 + data[i];
    const tinqua::ColorTemplate::Rendered rendered = tinqua::ColorTemplate::render(pattern, color);
    // The widest field, "{lab_a:.9f}" (11 characters), prints at most 14; the
    // shortest, "{r}", at most 3; six hexadecimal digits for "{hex}".
    if (rendered.text.size() > 2 * size)
        std::abort();
    std::size_t unknown = 0;
    for (const auto& field : rendered.unknown) {
        if (field.empty() || pattern.find(field) == std::string_view::npos)
            std::abort();
        unknown += field.size();
    }
    if (unknown > size)
        std::abort();
    return 0;
}
