#include "fade/packed_hex.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace velkor {
namespace {

template <typename Char>
using PackedRun = std::array<PackedHex<Char>, kFadeRunLength>;

template <typename Char>
using PackFunction = bool (*)(std::span<const FadeColorNumber>, char, PackedRun<Char>&);

template <typename Char>
bool PackOneByOne(std::span<const FadeColorNumber> numbers, char close, PackedRun<Char>& packed)
{
    std::uint32_t bits = 0;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        const auto number = static_cast<std::uint32_t>(numbers[k]);
        bits |= number;
        PutPackedHex(packed[k].chars, number & 0xFFFFFF, close);
    }
    return bits <= 0xFFFFFF;
}

#if defined(__x86_64__)

// Every 16-bit word of bytes holds one component twice: its high digit goes to the first byte and
// its low digit to the second. Words 3 and 7 of a lane become the closing character and the 0.
[[gnu::target("avx2")]] __m256i HexDigitsOfComponents(__m256i bytes, __m256i close)
{
    const __m256i digits = _mm256_setr_epi8('0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A',
                                            'B', 'C', 'D', 'E', 'F', '0', '1', '2', '3', '4', '5',
                                            '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F');
    const __m256i high = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), _mm256_set1_epi16(0x000F));
    const __m256i low = _mm256_and_si256(bytes, _mm256_set1_epi16(0x0F00));
    const __m256i hex = _mm256_shuffle_epi8(digits, _mm256_or_si256(high, low));
    return _mm256_blend_epi16(hex, close, 0x88);
}

// Eight numbers, four to a 128-bit lane, as the packed digits of numbers 0, 1 | 4, 5 (into
// pairs[0]) and 2, 3 | 6, 7 (into pairs[1]): a byte shuffle moves only within a lane. A number is
// blue, green, red, 0 in memory; each component is spread to both of its digits' places.
[[gnu::target("avx2")]] void PackEight(__m256i numbers, __m256i close, __m256i (&pairs)[2])
{
    const __m256i firstTwo = _mm256_setr_epi8(2, 2, 1, 1, 0, 0, 3, 3, 6, 6, 5, 5, 4, 4, 7, 7, 2, 2,
                                              1, 1, 0, 0, 3, 3, 6, 6, 5, 5, 4, 4, 7, 7);
    const __m256i lastTwo = _mm256_add_epi8(firstTwo, _mm256_set1_epi8(8));
    pairs[0] = HexDigitsOfComponents(_mm256_shuffle_epi8(numbers, firstTwo), close);
    pairs[1] = HexDigitsOfComponents(_mm256_shuffle_epi8(numbers, lastTwo), close);
}

// The numbers from `at` on, eight of them, those past the end read as 0.
[[gnu::target("avx2")]] __m256i LoadEight(std::span<const FadeColorNumber> numbers, std::size_t at)
{
    const auto* from = reinterpret_cast<const int*>(numbers.data() + at);
    const std::size_t left = numbers.size() - at;
    if (left >= 8)
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    const __m256i inside = _mm256_cmpgt_epi32(_mm256_set1_epi32(static_cast<int>(left)),
                                              _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    return _mm256_maskload_epi32(from, inside);
}

// The packed digits of eight numbers (PackEight's pairs) into packed from `at` on. 16-bit
// characters have each byte of the digits widened to a character.
template <typename Char>
[[gnu::target("avx2")]] void StoreEight(const __m256i (&pairs)[2], PackedHex<Char>* to)
{
    auto* vectors = reinterpret_cast<__m256i*>(to);
    if constexpr (sizeof(Char) == 1) {
        _mm256_storeu_si256(vectors, _mm256_permute2x128_si256(pairs[0], pairs[1], 0x20));
        _mm256_storeu_si256(vectors + 1, _mm256_permute2x128_si256(pairs[0], pairs[1], 0x31));
    } else {
        _mm256_storeu_si256(vectors, _mm256_cvtepu8_epi16(_mm256_castsi256_si128(pairs[0])));
        _mm256_storeu_si256(vectors + 1, _mm256_cvtepu8_epi16(_mm256_castsi256_si128(pairs[1])));
        _mm256_storeu_si256(vectors + 2, _mm256_cvtepu8_epi16(_mm256_extracti128_si256(pairs[0], 1)));
        _mm256_storeu_si256(vectors + 3, _mm256_cvtepu8_epi16(_mm256_extracti128_si256(pairs[1], 1)));
    }
}

static_assert(kFadeRunLength % 8 == 0, "a run has room for whole eights of packed digits");

// Eight numbers at a time; the packed digits of a last part-filled eight go past the numbers'
// end, into the run's room for them.
template <typename Char>
[[gnu::target("avx2")]] bool PackWithAvx2(std::span<const FadeColorNumber> numbers, char close,
                                          PackedRun<Char>& packed)
{
    const __m256i closing = _mm256_set1_epi16(static_cast<short>(static_cast<unsigned char>(close)));
    __m256i bits = _mm256_setzero_si256();
    for (std::size_t at = 0; at < numbers.size(); at += 8) {
        const __m256i eight = LoadEight(numbers, at);
        bits = _mm256_or_si256(bits, eight);
        __m256i pairs[2];
        PackEight(eight, closing, pairs);
        StoreEight(pairs, packed.data() + at);
    }
    return _mm256_testz_si256(bits, _mm256_set1_epi32(static_cast<int>(0xFF000000))) != 0;
}

#endif

// The processor's fastest way, chosen once.
template <typename Char>
PackFunction<Char> ChoosePacking()
{
#if defined(__x86_64__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        return PackWithAvx2<Char>;
#endif
    return PackOneByOne<Char>;
}

}  // namespace

bool PackHexDigits(std::span<const FadeColorNumber> numbers, char close, PackedRun<char>& packed)
{
    static const PackFunction<char> pack = ChoosePacking<char>();
    return pack(numbers, close, packed);
}

bool PackHexDigits(std::span<const FadeColorNumber> numbers, char close,
                   PackedRun<char16_t>& packed)
{
    static const PackFunction<char16_t> pack = ChoosePacking<char16_t>();
    return pack(numbers, close, packed);
}

}  // namespace velkor
