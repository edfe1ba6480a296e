/*
 * The environment is asked before the processor: a variable that is set, whatever its value, turns
 * its variant off, and a build without the variant's macro answers false.
 */
#include "base/processor.h"

#include <cstdlib>

namespace velkor {

bool HasAvx2()
{
    if (std::getenv("VELKOR_NO_AVX2") != nullptr)
        return false;
#if defined(VELKOR_AVX2_VARIANTS)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

bool HasAvx512Vbmi2()
{
    if (std::getenv("VELKOR_NO_AVX512") != nullptr)
        return false;
#if defined(VELKOR_AVX512_VARIANTS)
    // HasAvx2 goes first because it runs __builtin_cpu_init before the queries here.
    return HasAvx2() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512vbmi2") &&
           __builtin_cpu_supports("bmi2");
#else
    return false;
#endif
}

}  // namespace velkor
