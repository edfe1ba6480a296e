// What the processor offers beyond the baseline of its architecture, for the few loops that have
// a variant in vector code: each chooses its variant once, at its first call.
#pragma once

namespace velkor {

// Whether the processor runs AVX2 code: false on any processor but an x86 one (32- or 64-bit), and
// where the environment has VELKOR_NO_AVX2, so that the tests run the portable variants too.
bool HasAvx2();

// Whether the processor runs AVX-512 code with the byte permutations of VBMI and the byte
// expansion of VBMI2, and BMI2: false wherever HasAvx2 is, and where the environment has
// VELKOR_NO_AVX512, so that the tests run the AVX2 variants on such a processor too.
bool HasAvx512Vbmi2();

}  // namespace velkor

#if defined(__x86_64__) || defined(__i386__)
// Where the loops have AVX2 variants: on x86-64, and on 32-bit x86, whose baseline (SSE2) lacks
// the byte shuffles they are built on.
#define VELKOR_AVX2_VARIANTS 1
// The helpers of an AVX2 variant, compiled for AVX2 and inlined into the loops that use them so
// that their vectors stay in registers.
#define VELKOR_AVX2_INLINE [[gnu::target("avx2"), gnu::always_inline]] inline
#endif

#if defined(__x86_64__) && !defined(_WIN32)
// Where the loops have AVX-512 variants: on x86-64 but for Windows, whose compilers do not align
// the stack for the spills of 64-byte vectors.
#define VELKOR_AVX512_VARIANTS 1
#define VELKOR_AVX512_TARGET gnu::target("avx512f,avx512bw,avx512vbmi,avx512vbmi2,bmi,bmi2,popcnt")
#define VELKOR_AVX512_INLINE [[VELKOR_AVX512_TARGET, gnu::always_inline]] inline
#endif
