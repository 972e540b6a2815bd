/*
 * Implements the vector form of the history scan. With GCC on x86-64, it checks once at run time
 * whether the processor can count the bits of each 64-bit lane, and then tests eight masks per
 * step against the probe. Other builds report no support and route every call to the plain form.
 */
#include "core/calc/shared_bits.h"

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define TOMBOLIX_WIDE_SHARES 1
#endif

namespace tombolix {

#ifdef TOMBOLIX_WIDE_SHARES

bool wideSharesAvailable() {
    // The static initialiser runs the processor check only on the first call, and every later call
    // returns the stored answer.
    static const bool available = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vpopcntdq");
    }();
    return available;
}

__attribute__((target("avx512f,avx512vpopcntdq"))) bool anySharesWide(const std::uint64_t* masks, std::size_t n,
                                                                      std::uint64_t probe, int x) {
    const __m512i bits = _mm512_set1_epi64(static_cast<long long>(probe));
    const __m512i least = _mm512_set1_epi64(x);
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m512i shared = _mm512_and_si512(_mm512_loadu_si512(masks + i), bits);
        // Any lane whose shared-bit count reaches x sets a bit in the compare mask, so a nonzero
        // mask ends the scan early.
        if (_mm512_cmpge_epi64_mask(_mm512_popcnt_epi64(shared), least)) return true;
    }
    if (i == n) return false;
    // The last one to seven sets; the lanes beyond them are neither read nor counted.
    const auto rest = static_cast<__mmask8>((1u << (n - i)) - 1);
    const __m512i shared = _mm512_and_si512(_mm512_maskz_loadu_epi64(rest, masks + i), bits);
    return _mm512_mask_cmpge_epi64_mask(rest, _mm512_popcnt_epi64(shared), least) != 0;
}

#else

bool wideSharesAvailable() { return false; }

bool anySharesWide(const std::uint64_t* masks, std::size_t n, std::uint64_t probe, int x) {
    return anySharesPlain(masks, n, probe, x);
}

#endif

}  // namespace tombolix
