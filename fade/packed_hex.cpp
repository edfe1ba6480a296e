#include "fade/packed_hex.h"

#include <algorithm>

#include "base/processor.h"

#if defined(VELKOR_AVX2_VARIANTS)
#include <immintrin.h>
#endif

namespace velkor {
namespace {

template <typename Char>
using PackedRun = std::array<PackedHex<Char>, kFadeRunLength>;

template <typename Char>
using PackFunction = bool (*)(std::span<const FadeColorNumber>, char, PackedRun<Char>&);

template <typename Char>
using PutTaggedFunction = Char* (*)(Char*, const TaggedUnits<Char>&,
                                    std::span<const FadeColorNumber>);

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

template <typename Char>
Char* PutTaggedOneByOne(Char* out, const TaggedUnits<Char>& tagged,
                        std::span<const FadeColorNumber> numbers)
{
    PackedRun<Char> packed;
    if (!PackOneByOne(numbers, tagged.close, packed))
        return nullptr;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        std::memcpy(out, tagged.tag, 16 * sizeof(Char));
        out += tagged.tagSize;
        std::memcpy(out, packed[k].chars, sizeof packed[k].chars);
        out[7] = tagged.units[k];
        out += 8;
    }
    return out;
}

#if defined(VELKOR_AVX2_VARIANTS)

// Every 16-bit word of bytes holds one component twice: its high digit goes to the first byte and
// its low digit to the second. Words 3 and 7 of a lane become the closing character and a 0.
VELKOR_AVX2_INLINE __m256i HexDigitsOfComponents(__m256i bytes, __m256i close)
{
    const __m256i digits = _mm256_setr_epi8('0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A',
                                            'B', 'C', 'D', 'E', 'F', '0', '1', '2', '3', '4', '5',
                                            '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F');
    const __m256i high = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), _mm256_set1_epi16(0x000F));
    const __m256i low = _mm256_and_si256(bytes, _mm256_set1_epi16(0x0F00));
    const __m256i hex = _mm256_shuffle_epi8(digits, _mm256_or_si256(high, low));
    return _mm256_blend_epi16(hex, close, 0x88);
}

// Eight numbers, four to a 128-bit lane, as the packed bytes of numbers 0, 1 | 4, 5 (into
// pairs[0]) and 2, 3 | 6, 7 (into pairs[1]): a byte shuffle moves only within a lane. A number is
// blue, green, red, 0 in memory; each component is spread to both of its digits' places.
VELKOR_AVX2_INLINE void PackEight(__m256i numbers, __m256i close, __m256i (&pairs)[2])
{
    const __m256i firstTwo = _mm256_setr_epi8(2, 2, 1, 1, 0, 0, 3, 3, 6, 6, 5, 5, 4, 4, 7, 7, 2, 2,
                                              1, 1, 0, 0, 3, 3, 6, 6, 5, 5, 4, 4, 7, 7);
    const __m256i lastTwo = _mm256_add_epi8(firstTwo, _mm256_set1_epi8(8));
    pairs[0] = HexDigitsOfComponents(_mm256_shuffle_epi8(numbers, firstTwo), close);
    pairs[1] = HexDigitsOfComponents(_mm256_shuffle_epi8(numbers, lastTwo), close);
}

// The numbers from `at` on, eight of them, those past the end read as 0.
VELKOR_AVX2_INLINE __m256i LoadEight(std::span<const FadeColorNumber> numbers, std::size_t at)
{
    const auto* from = reinterpret_cast<const int*>(numbers.data() + at);
    const std::size_t left = numbers.size() - at;
    if (left >= 8)
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    const __m256i inside = _mm256_cmpgt_epi32(_mm256_set1_epi32(static_cast<int>(left)),
                                              _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    return _mm256_maskload_epi32(from, inside);
}

// Eight units from `at` on, repeated in both lanes, those past the end read as 0 (the last units
// of a run may end the memory they are in); no units read as 0 too. Units are loaded straight
// from the run, the last part-filled eight as the run's last eight moved down into place: a
// vector load of what scalar stores have just written would wait for them.
template <typename Char>
VELKOR_AVX2_INLINE __m256i LoadEightUnits(const Char* units, std::size_t at, std::size_t size)
{
    const auto load = [](const Char* from) {
        return sizeof(Char) == 1 ? _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from))
                                 : _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    };
    if (units == nullptr)
        return _mm256_setzero_si256();
    if (size - at >= 8)
        return _mm256_broadcastsi128_si256(load(units + at));
    if (size >= 8) {
        static constexpr auto kSlide = [] {
            std::array<std::int8_t, 32> slide{};
            for (std::size_t k = 0; k < 32; ++k)
                slide[k] = static_cast<std::int8_t>(k < 16 ? k : -1);
            return slide;
        }();
        const std::size_t down = (at - (size - 8)) * sizeof(Char);
        const __m128i slide = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&kSlide[down]));
        return _mm256_broadcastsi128_si256(_mm_shuffle_epi8(load(units + size - 8), slide));
    }
    Char eight[16 / sizeof(Char)] = {};
    std::memcpy(eight, units + at, (size - at) * sizeof(Char));
    return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(eight)));
}

// A shuffle of LoadEightUnits that puts the units of `characters` into the last places of the
// packed digits that a vector holds, in order, and 0 elsewhere.
template <typename Char, std::size_t Places = 32 / sizeof(PackedHex<Char>)>
constexpr std::array<std::int8_t, 32> LastPlaces(std::array<int, Places> characters)
{
    std::array<std::int8_t, 32> shuffle{};
    shuffle.fill(-1);
    for (std::size_t p = 0; p < Places; ++p)
        for (std::size_t b = 0; b < sizeof(Char); ++b)
            shuffle[sizeof(PackedHex<Char>) * (p + 1) - sizeof(Char) + b] =
                static_cast<std::int8_t>(sizeof(Char) * characters[p] + b);
    return shuffle;
}

VELKOR_AVX2_INLINE __m256i WithUnits(__m256i packed, __m256i units,
                                     const std::array<std::int8_t, 32>& places)
{
    const __m256i shuffle = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(places.data()));
    return _mm256_or_si256(packed, _mm256_shuffle_epi8(units, shuffle));
}

// The packed digits of eight numbers, in order, each in the low Char of a vector, with the units
// of their characters in the last place. 16-bit characters have each byte of the digits widened
// to a character.
VELKOR_AVX2_INLINE void EightPacked(const __m256i (&pairs)[2], __m256i units, __m128i (&packed)[8],
                                    char)
{
    static constexpr auto kFirst = LastPlaces<char>({0, 1, 4, 5});
    static constexpr auto kSecond = LastPlaces<char>({2, 3, 6, 7});
    const __m256i first = WithUnits(pairs[0], units, kFirst);
    const __m256i second = WithUnits(pairs[1], units, kSecond);
    const __m128i twos[] = {_mm256_castsi256_si128(first), _mm256_castsi256_si128(second),
                            _mm256_extracti128_si256(first, 1),
                            _mm256_extracti128_si256(second, 1)};
    for (int k = 0; k < 4; ++k) {
        packed[2 * k] = twos[k];
        packed[2 * k + 1] = _mm_unpackhi_epi64(twos[k], twos[k]);
    }
}

// The packed digits of numbers 2 * half and 2 * half + 1 (of eight, half < 4) as 16-bit
// characters, one in each lane, with the units of their characters in the last place.
VELKOR_AVX2_INLINE __m256i TwoWide(const __m256i (&pairs)[2], __m256i units, int half)
{
    static constexpr std::array<std::int8_t, 32> kPlaces[] = {
        LastPlaces<char16_t>({0, 1}), LastPlaces<char16_t>({2, 3}), LastPlaces<char16_t>({4, 5}),
        LastPlaces<char16_t>({6, 7})};
    const __m256i& pair = pairs[half % 2];
    const __m128i two = half < 2 ? _mm256_castsi256_si128(pair) : _mm256_extracti128_si256(pair, 1);
    return WithUnits(_mm256_cvtepu8_epi16(two), units, kPlaces[half]);
}

VELKOR_AVX2_INLINE void EightPacked(const __m256i (&pairs)[2], __m256i units, __m128i (&packed)[8],
                                    char16_t)
{
    for (int k = 0; k < 4; ++k) {
        const __m256i wide = TwoWide(pairs, units, k);
        packed[2 * k] = _mm256_castsi256_si128(wide);
        packed[2 * k + 1] = _mm256_extracti128_si256(wide, 1);
    }
}

// PackEight and EightPacked of the numbers and the units (when given) from `at` on.
template <typename Char>
VELKOR_AVX2_INLINE void PackEightAt(std::span<const FadeColorNumber> numbers, std::size_t at,
                                    __m256i close, const Char* units, __m128i (&packed)[8])
{
    __m256i pairs[2];
    PackEight(LoadEight(numbers, at), close, pairs);
    EightPacked(pairs, LoadEightUnits(units, at, numbers.size()), packed, Char{});
}

template <typename Char>
VELKOR_AVX2_INLINE void StorePacked(Char* to, __m128i packed)
{
    if constexpr (sizeof(Char) == 1)
        _mm_storel_epi64(reinterpret_cast<__m128i*>(to), packed);
    else
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), packed);
}

VELKOR_AVX2_INLINE __m256i Closing(char close)
{
    return _mm256_set1_epi16(static_cast<short>(static_cast<unsigned char>(close)));
}

// Whether every number lies in 0..FFFFFF.
VELKOR_AVX2_INLINE bool AllSixDigits(std::span<const FadeColorNumber> numbers)
{
    __m256i bits = _mm256_setzero_si256();
    for (std::size_t at = 0; at < numbers.size(); at += 8)
        bits = _mm256_or_si256(bits, LoadEight(numbers, at));
    return _mm256_testz_si256(bits, _mm256_set1_epi32(static_cast<int>(0xFF000000))) != 0;
}

static_assert(kFadeRunLength % 8 == 0, "a run has room for whole eights of packed digits");

// Eight numbers at a time; the packed digits of a last part-filled eight go past the numbers'
// end, into the run's room for them.
template <typename Char>
[[gnu::target("avx2")]] bool PackWithAvx2(std::span<const FadeColorNumber> numbers, char close,
                                          PackedRun<Char>& packed)
{
    if (!AllSixDigits(numbers))
        return false;
    for (std::size_t at = 0; at < numbers.size(); at += 8) {
        __m128i eight[8];
        PackEightAt<Char>(numbers, at, Closing(close), nullptr, eight);
        // A vector holds the digits of two numbers of bytes (EightPacked's even ones), of one of
        // 16-bit characters.
        constexpr int kStep = sizeof(Char) == 1 ? 2 : 1;
        for (int k = 0; k < 8; k += kStep)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(&packed[at + k]), eight[k]);
    }
    return true;
}

// The 16 Char of a tag, in the low half for bytes.
template <typename Char>
VELKOR_AVX2_INLINE __m256i LoadTag(const Char* tag)
{
    if constexpr (sizeof(Char) == 1)
        return _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tag)));
    else
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(tag));
}

// Elements of the tag and the packed digits of eight numbers, count of them (8 for all).
template <typename Char>
VELKOR_AVX2_INLINE Char* PutTaggedEight(Char* out, __m256i tag, std::size_t tagSize,
                                        const __m128i (&packed)[8], std::size_t count)
{
    for (std::size_t k = 0; k < count; ++k) {
        if constexpr (sizeof(Char) == 1)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(tag));
        else
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), tag);
        StorePacked(out + tagSize, packed[k]);
        out += tagSize + 8;
    }
    return out;
}

template <typename Char>
VELKOR_AVX2_INLINE Char* PutTaggedElement(Char* out, __m256i tag, std::size_t tagSize,
                                          __m128i packed)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), tag);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + tagSize), packed);
    return out + tagSize + 8;
}

// A 32-bit build has eight vector registers, too few to hold eight elements of 16-bit characters
// apart: it would pass them through the stack.
constexpr bool kFewVectorRegisters = sizeof(void*) == 4;

// There, the elements of 16-bit characters of the eight numbers from `at` on (those there are),
// two from each vector of their digits, are stored straight from it (Char is char16_t).
template <typename Char>
VELKOR_AVX2_INLINE Char* PutTaggedEightWide(Char* out, __m256i tag, std::size_t tagSize,
                                            std::span<const FadeColorNumber> numbers,
                                            std::size_t at, __m256i close, const Char* units)
{
    __m256i pairs[2];
    PackEight(LoadEight(numbers, at), close, pairs);
    const __m256i eightUnits = LoadEightUnits(units, at, numbers.size());
    const std::size_t count = std::min<std::size_t>(8, numbers.size() - at);
    for (std::size_t k = 0; k < count; k += 2) {
        const __m256i wide = TwoWide(pairs, eightUnits, static_cast<int>(k / 2));
        out = PutTaggedElement(out, tag, tagSize, _mm256_castsi256_si128(wide));
        if (k + 1 < count)
            out = PutTaggedElement(out, tag, tagSize, _mm256_extracti128_si256(wide, 1));
    }
    return out;
}

// The tag and its size are held apart from `tagged`, which every store of the output might
// change as far as the compiler knows.
template <typename Char>
[[gnu::target("avx2")]] Char* PutTaggedWithAvx2(Char* out, const TaggedUnits<Char>& tagged,
                                                std::span<const FadeColorNumber> numbers)
{
    if (!AllSixDigits(numbers))
        return nullptr;
    const __m256i tag = LoadTag(tagged.tag);
    const std::size_t tagSize = tagged.tagSize;
    const __m256i close = Closing(tagged.close);
    const Char* units = tagged.units;
    for (std::size_t at = 0; at < numbers.size(); at += 8) {
        if constexpr (sizeof(Char) == 2 && kFewVectorRegisters) {
            out = PutTaggedEightWide(out, tag, tagSize, numbers, at, close, units);
        } else {
            __m128i eight[8];
            PackEightAt(numbers, at, close, units, eight);
            // A whole eight apart, so that its loop is unrolled and keeps the digits in registers.
            out = numbers.size() - at >= 8
                      ? PutTaggedEight(out, tag, tagSize, eight, 8)
                      : PutTaggedEight(out, tag, tagSize, eight, numbers.size() - at);
        }
    }
    return out;
}

#endif

// The variants for the processor, chosen at the first call.
template <typename Char>
struct Variants {
    PackFunction<Char> pack;
    PutTaggedFunction<Char> putTagged;
};

template <typename Char>
const Variants<Char>& Chosen()
{
    static const Variants<Char> kChosen =
#if defined(VELKOR_AVX2_VARIANTS)
        HasAvx2() ? Variants<Char>{PackWithAvx2<Char>, PutTaggedWithAvx2<Char>} :
#endif
                  Variants<Char>{PackOneByOne<Char>, PutTaggedOneByOne<Char>};
    return kChosen;
}

}  // namespace

bool PackHexDigits(std::span<const FadeColorNumber> numbers, char close, PackedRun<char>& packed)
{
    return Chosen<char>().pack(numbers, close, packed);
}

bool PackHexDigits(std::span<const FadeColorNumber> numbers, char close,
                   PackedRun<char16_t>& packed)
{
    return Chosen<char16_t>().pack(numbers, close, packed);
}

char* PutTaggedUnits(char* out, const TaggedUnits<char>& tagged,
                     std::span<const FadeColorNumber> numbers)
{
    return Chosen<char>().putTagged(out, tagged, numbers);
}

char16_t* PutTaggedUnits(char16_t* out, const TaggedUnits<char16_t>& tagged,
                         std::span<const FadeColorNumber> numbers)
{
    return Chosen<char16_t>().putTagged(out, tagged, numbers);
}

}  // namespace velkor
