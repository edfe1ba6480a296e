// What the processor offers beyond the baseline of its architecture, for the few loops that have
// a variant in vector code: each chooses its variant once, at its first call.
#pragma once

namespace velkor {

// Whether the processor runs AVX2 code: false on any processor but x86-64, and where the
// environment has VELKOR_NO_AVX2, so that the tests run the portable variants too.
bool HasAvx2();

}  // namespace velkor

#if defined(__x86_64__)
// The helpers of an AVX2 variant, compiled for AVX2 and inlined into the loops that use them so
// that their vectors stay in registers.
#define VELKOR_AVX2_INLINE [[gnu::target("avx2"), gnu::always_inline]] inline
#endif
