#pragma once
// Eight 32-bit pixels or four doubles at a time for the picker's row loops:
// GCC/clang vector types, one AVX2 register in the AVX2 build and two SSE2
// registers in the portable one. Loads and stores are unaligned.

#include "ChannelStore.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#define TINQUA_PREFETCH_FOR_WRITE 1
#endif

namespace tinqua::picker {

using Pixels8 = std::uint32_t __attribute__((vector_size(32)));

inline __attribute__((always_inline)) void loadPixels(Pixels8& to, const std::uint32_t* from) {
    std::memcpy(&to, from, sizeof to);
}

inline __attribute__((always_inline)) void storePixels(std::uint32_t* to, const Pixels8& from) {
    std::memcpy(to, &from, sizeof from);
}

using Doubles4 = double __attribute__((vector_size(32)));
using Lanes4 = std::int64_t __attribute__((vector_size(32)));
using Ints4 = std::int32_t __attribute__((vector_size(16)));

using Lanes8 = std::int32_t __attribute__((vector_size(32)));
using Pixels4 = std::uint32_t __attribute__((vector_size(16)));

// Adding it to a double below 2^51 in size rounds it to a whole number (as
// nearbyint does) and leaves that number in the low 32 bits (for sizes below
// 2^31).
constexpr double kRoundShift = 6755399441055744.0; // 1.5 * 2^52

// Rounds half to even, as nearbyint does, for |v| < 2^51: adding 1.5 * 2^52
// leaves no fraction, and taking it away again is exact.
inline __attribute__((always_inline)) void roundSmall4(Doubles4& v) {
    const Doubles4 shift = {kRoundShift, kRoundShift, kRoundShift, kRoundShift};
    v = (v + shift) - shift;
}

// storedValue<false> of four values at once. Held to 0..255 first (NaN to
// 0): rounding never falls as the value grows, so holding before rounding
// gives what holding after does.
inline __attribute__((always_inline)) void storeRounded4(const Doubles4& value, Ints4& out) {
    Doubles4 v = value;
    const Doubles4 zero = {};
    const Doubles4 top = {255.0, 255.0, 255.0, 255.0};
    v = v > zero ? v : zero;
    v = v < top ? v : top;
    roundSmall4(v);
    out = __builtin_convertvector(v, Ints4);
}

inline __attribute__((always_inline)) void storeRounded4(const double* values, std::int32_t* out) {
    Doubles4 v;
    std::memcpy(&v, values, sizeof v);
    Ints4 whole;
    storeRounded4(v, whole);
    std::memcpy(out, &whole, sizeof whole);
}

// Helpers returning vectors, for the row loops only: all inlined into each
// build variant, so the calling convention for them never matters.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
#endif
inline __attribute__((always_inline)) Doubles4 splat(double value) {
    return Doubles4{value, value, value, value};
}

// The low 32 bits of the lanes of a and b as {a0, a1, b0, b1, a2, a3, b2, b3}
// (one in-lane shuffle): eight values in order come from a = {0, 1, 4, 5} and
// b = {2, 3, 6, 7}.
inline __attribute__((always_inline)) Pixels8 lowWords(const Doubles4& a, const Doubles4& b) {
    const Pixels8 x = reinterpret_cast<Pixels8>(a);
    const Pixels8 y = reinterpret_cast<Pixels8>(b);
    return __builtin_shufflevector(x, y, 0, 2, 8, 10, 4, 6, 12, 14);
}

// Eight values from lowWords' two halves rounded half to even, as whole
// numbers; each value below 2^31 in size.
inline __attribute__((always_inline)) Pixels8 roundedWords(const Doubles4& a, const Doubles4& b) {
    return lowWords(a + splat(kRoundShift), b + splat(kRoundShift));
}

// Where eight values stand when split into lowWords' two halves: position m
// holds value kLowWordsOrder[m].
inline constexpr int kLowWordsOrder[8] = {0, 1, 4, 5, 2, 3, 6, 7};

// Minus the web steps whole numbers reach, when a number reaches step k
// exactly while it is above reachedAbove[k]; one number a lane of any width.
template <typename Lanes>
inline __attribute__((always_inline)) Lanes minusStepsReached(const Lanes& r,
                                                              const Lanes (&reachedAbove)[5]) {
    Lanes reached = r > reachedAbove[0];
#pragma GCC unroll 4
    for (int k = 1; k < 5; ++k)
        reached += r > reachedAbove[k];
    return reached;
}

// Four values held to 0..255, NaN to 0.
inline __attribute__((always_inline)) Doubles4 heldToByteRange(Doubles4 v) {
    const Doubles4 zero = {};
    v = v > zero ? v : zero;
    return v < splat(255) ? v : splat(255);
}

// storedValue<false> of eight values from lowWords' two halves: held to
// 0..255 first, then rounded as roundedWords does.
inline __attribute__((always_inline)) Pixels8 heldRoundedWords(const Doubles4& a,
                                                               const Doubles4& b) {
    return roundedWords(heldToByteRange(a), heldToByteRange(b));
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// The web steps, each in every lane.
struct WebStepLanes {
    Doubles4 at[5];
    explicit WebStepLanes(const WebSteps& steps) {
        for (int k = 0; k < 5; ++k)
            at[k] = Doubles4{steps[k], steps[k], steps[k], steps[k]};
    }
};

// storedValue<true> of four values at once: 51 for every web step the value
// reaches. Only compares and adds; a NaN reaches none.
inline __attribute__((always_inline)) void webSafe4(const Doubles4& v, const WebStepLanes& steps,
                                                    Doubles4& stored) {
    constexpr std::int64_t fiftyOne = std::bit_cast<std::int64_t>(51.0);
    const Lanes4 unit = {fiftyOne, fiftyOne, fiftyOne, fiftyOne};
    stored = reinterpret_cast<Doubles4>((v >= steps.at[0]) & unit);
    stored += reinterpret_cast<Doubles4>((v >= steps.at[1]) & unit);
    stored += reinterpret_cast<Doubles4>((v >= steps.at[2]) & unit);
    stored += reinterpret_cast<Doubles4>((v >= steps.at[3]) & unit);
    stored += reinterpret_cast<Doubles4>((v >= steps.at[4]) & unit);
}

inline __attribute__((always_inline)) void storeWebSafe4(const Doubles4& v,
                                                         const WebStepLanes& steps, Ints4& out) {
    Doubles4 stored;
    webSafe4(v, steps, stored);
    out = __builtin_convertvector(stored, Ints4);
}

inline __attribute__((always_inline)) void
storeWebSafe4(const double* values, const WebStepLanes& steps, std::int32_t* out) {
    Doubles4 v;
    std::memcpy(&v, values, sizeof v);
    Ints4 whole;
    storeWebSafe4(v, steps, whole);
    std::memcpy(out, &whole, sizeof whole);
}

// Asking for a cache line ready to be written (PREFETCHW) before storing to
// it lets the waits for several lines overlap instead of queueing behind one
// another. Only where the processor has the instruction.
inline bool canPrefetchForWrite() {
#ifdef TINQUA_PREFETCH_FOR_WRITE
    static const bool has = [] {
        unsigned a = 0, b = 0, c = 0, d = 0;
        return __get_cpuid(0x80000001u, &a, &b, &c, &d) != 0 && (c & bit_PRFCHW) != 0;
    }();
    return has;
#else
    return false;
#endif
}

inline __attribute__((always_inline)) void prefetchForWrite(const void* at) {
#ifdef TINQUA_PREFETCH_FOR_WRITE
    asm volatile("prefetchw %0" : : "m"(*static_cast<const char*>(at)));
#else
    (void)at;
#endif
}

} // namespace tinqua::picker
