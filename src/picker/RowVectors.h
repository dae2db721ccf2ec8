#pragma once
// Eight 32-bit pixels at a time for the picker's row loops: GCC/clang vector
// types, one AVX2 register in the AVX2 build and two SSE2 registers in the
// portable one. Loads and stores are unaligned.

#include <cstdint>
#include <cstring>

namespace tinqua::picker {

using Pixels8 = std::uint32_t __attribute__((vector_size(32)));

inline __attribute__((always_inline)) void loadPixels(Pixels8& to, const std::uint32_t* from) {
    std::memcpy(&to, from, sizeof to);
}

inline __attribute__((always_inline)) void storePixels(std::uint32_t* to, const Pixels8& from) {
    std::memcpy(to, &from, sizeof from);
}

} // namespace tinqua::picker
