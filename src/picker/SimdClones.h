#pragma once
// The row loops of the picker images are plain C++ that the compiler
// vectorises, or use the vector types of RowVectors.h. On x86-64 Linux they are also built for AVX2
// (byte shuffles and a rounding instruction that SSE2 lacks) and the loader picks the build the
// processor runs; elsewhere there is the one portable build. AVX2 alone brings no fused
// multiply-add, so every product is rounded before the addition, exactly as in the portable build.
// Defining TINQUA_NO_SIMD_CLONES builds the portable form only. The helpers of such a loop are
// marked TINQUA_ROW_INLINE (lambdas TINQUA_LAMBDA_INLINE) so they are built into each variant
// instead of being called in their portable form.

#if defined(__x86_64__) && defined(__linux__) && (defined(__GNUC__) || defined(__clang__)) &&      \
    !defined(TINQUA_NO_SIMD_CLONES)
#define TINQUA_SIMD_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TINQUA_SIMD_CLONES
#endif

#if defined(__GNUC__) || defined(__clang__)
#define TINQUA_ROW_INLINE inline __attribute__((always_inline))
#define TINQUA_LAMBDA_INLINE __attribute__((always_inline))
#else
#define TINQUA_ROW_INLINE inline
#define TINQUA_LAMBDA_INLINE
#endif
