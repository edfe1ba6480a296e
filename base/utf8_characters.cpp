#include "base/utf8_characters.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "base/processor.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace velkor {
namespace {

using CountFunction = std::optional<std::size_t> (*)(std::string_view);

std::optional<std::size_t> CountOneByOne(std::string_view bytes)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        std::uint64_t word;
        if (bytes.size() - at >= 8 &&
            (std::memcpy(&word, bytes.data() + at, 8), (word & 0x8080808080808080u) == 0)) {
            at += 8;  // eight ASCII characters
            characters += 8;
            continue;
        }
        const std::size_t size = ValidUtf8SequenceSize(bytes.substr(at));
        if (size == 0)
            return std::nullopt;
        at += size;
        ++characters;
    }
    return characters;
}

#if defined(__x86_64__)

// Thirty-two bytes at a time, each checked with the three bytes before it by table lookups of
// their halves (after Keiser and Lemire, "Validating UTF-8 in less than one instruction per
// byte"). Each kind of fault of a byte and the byte before it has a bit; a pair is at fault when
// its bit is set in all three lookups: of the earlier byte's high half, of its low half, and of
// the later byte's high half.
constexpr int kTooShort = 1 << 0;   // a lead not followed by a continuation
constexpr int kTooLong = 1 << 1;    // ASCII followed by a continuation
constexpr int kOverlong3 = 1 << 2;  // E0 80..9F
constexpr int kTooLarge = 1 << 3;   // F4 90..BF, F5..FF
constexpr int kSurrogate = 1 << 4;  // ED A0..BF
constexpr int kOverlong2 = 1 << 5;  // C0, C1
constexpr int kTooLarge1000 = 1 << 6;
constexpr int kOverlong4 = 1 << 6;  // F0 80..8F
constexpr int kTwoContinuations = 1 << 7;
constexpr int kCarry = kTooShort | kTooLong | kTwoContinuations;

// A table of 16 bytes, in each lane of 16 of 64 bytes.
constexpr std::array<char, 64> Table(const std::array<int, 16>& entries)
{
    std::array<char, 64> bytes{};
    for (std::size_t k = 0; k < 64; ++k)
        bytes[k] = static_cast<char>(entries[k % 16]);
    return bytes;
}

// A lookup of each byte of halves (0 to 15) in table.
VELKOR_AVX2_INLINE __m256i LookUp(const std::array<char, 64>& table, __m256i halves)
{
    return _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(table.data())),
                               halves);
}

VELKOR_AVX2_INLINE __m256i HighHalves(__m256i bytes)
{
    return _mm256_and_si256(_mm256_srli_epi16(bytes, 4), _mm256_set1_epi8(0x0F));
}

// Each byte of input with the one `Back` places before it, across the two inputs.
template <int Back>
VELKOR_AVX2_INLINE __m256i Before(__m256i input, __m256i previous)
{
    return _mm256_alignr_epi8(input, _mm256_permute2x128_si256(previous, input, 0x21), 16 - Back);
}

// The three lookups of the faults of a pair of bytes.
constexpr auto kFirstHigh =
    Table({kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong,
           kTwoContinuations, kTwoContinuations, kTwoContinuations, kTwoContinuations,
           kTooShort | kOverlong2, kTooShort, kTooShort | kOverlong3 | kSurrogate,
           kTooShort | kTooLarge | kTooLarge1000 | kOverlong4});
constexpr int kAbove = kCarry | kTooLarge | kTooLarge1000;
constexpr auto kFirstLow =
    Table({kCarry | kOverlong3 | kOverlong2 | kOverlong4, kCarry | kOverlong2, kCarry, kCarry,
           kCarry | kTooLarge, kAbove, kAbove, kAbove, kAbove, kAbove, kAbove, kAbove, kAbove,
           kAbove | kSurrogate, kAbove, kAbove});
constexpr int kContinuation = kTooLong | kOverlong2 | kTwoContinuations;
constexpr auto kSecondHigh =
    Table({kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort,
           kContinuation | kOverlong3 | kTooLarge1000 | kOverlong4,
           kContinuation | kOverlong3 | kTooLarge, kContinuation | kSurrogate | kTooLarge,
           kContinuation | kSurrogate | kTooLarge, kTooShort, kTooShort, kTooShort, kTooShort});

// The faults of input after previous: not zero where a byte is not where valid UTF-8 has it.
VELKOR_AVX2_INLINE __m256i Faults(__m256i input, __m256i previous)
{
    const __m256i before1 = Before<1>(input, previous);
    const __m256i lowHalves = _mm256_and_si256(before1, _mm256_set1_epi8(0x0F));
    const __m256i pairFaults = _mm256_and_si256(
        _mm256_and_si256(LookUp(kFirstHigh, HighHalves(before1)), LookUp(kFirstLow, lowHalves)),
        LookUp(kSecondHigh, HighHalves(input)));
    // A continuation after a continuation is right only as the third or fourth byte of a
    // sequence: two bytes after a lead of three or more bytes, or three after a lead of four.
    const __m256i third =
        _mm256_subs_epu8(Before<2>(input, previous), _mm256_set1_epi8(0xE0 - 0x80));
    const __m256i fourth =
        _mm256_subs_epu8(Before<3>(input, previous), _mm256_set1_epi8(0xF0 - 0x80));
    const __m256i laterContinuation =
        _mm256_and_si256(_mm256_or_si256(third, fourth), _mm256_set1_epi8(static_cast<char>(0x80)));
    return _mm256_xor_si256(pairFaults, laterContinuation);
}

// The three bytes before `at` at the end of a vector, as the block before the one at `at` ends
// (0 before the start).
VELKOR_AVX2_INLINE __m256i EndOfBlockBefore(std::string_view bytes, std::size_t at)
{
    std::uint32_t three = 0;
    for (std::size_t k = 1; k <= 3 && k <= at; ++k)
        three |= std::uint32_t{static_cast<unsigned char>(bytes[at - k])} << (32 - 8 * k);
    return _mm256_insert_epi32(_mm256_setzero_si256(), static_cast<int>(three), 7);
}

// The characters of a block: one at each byte that is not a continuation (80..BF, below -64 as
// signed), of the bytes that `counted` leaves.
VELKOR_AVX2_INLINE std::size_t CharactersOf(__m256i block, std::uint32_t counted)
{
    const auto starts = static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpgt_epi8(block, _mm256_set1_epi8(-65))));
    return static_cast<std::size_t>(__builtin_popcount(starts & counted));
}

// Whole blocks of 32 bytes are loaded straight from the text; the rest is the last 32 bytes of
// the text, overlapping the last whole block, or for a text shorter than that, a copy padded with
// zeros (a vector load of what scalar stores have just written waits for them). A zero block
// after the end finds a sequence that the end cuts short.
[[gnu::target("avx2")]] std::optional<std::size_t> CountWithAvx2(std::string_view bytes)
{
    __m256i faults = _mm256_setzero_si256();
    __m256i previous = _mm256_setzero_si256();
    std::size_t characters = 0;
    std::size_t at = 0;
    for (; bytes.size() - at >= 32; at += 32) {
        const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&bytes[at]));
        faults = _mm256_or_si256(faults, Faults(block, previous));
        characters += CharactersOf(block, ~std::uint32_t{0});
        previous = block;
    }
    if (const std::size_t left = bytes.size() - at; left > 0) {
        __m256i block;
        if (bytes.size() >= 32) {
            const std::size_t from = bytes.size() - 32;
            block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&bytes[from]));
            faults = _mm256_or_si256(faults, Faults(block, EndOfBlockBefore(bytes, from)));
            characters += CharactersOf(block, ~std::uint32_t{0} << (32 - left));
        } else {
            char padded[32] = {};
            std::memcpy(padded, bytes.data(), left);
            block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(padded));
            faults = _mm256_or_si256(faults, Faults(block, previous));
            characters += CharactersOf(block, ~std::uint32_t{0} >> (32 - left));
        }
        previous = block;
    }
    faults = _mm256_or_si256(faults, Faults(_mm256_setzero_si256(), previous));
    if (!_mm256_testz_si256(faults, faults))
        return std::nullopt;
    return characters;
}

#if defined(VELKOR_AVX512_VARIANTS)

// The lookups 64 bytes at a time.
VELKOR_AVX512_INLINE __m512i LookUp512(const std::array<char, 64>& table, __m512i halves)
{
    return _mm512_shuffle_epi8(_mm512_loadu_si512(table.data()), halves);
}

VELKOR_AVX512_INLINE __m512i HighHalves512(__m512i bytes)
{
    return _mm512_and_si512(_mm512_srli_epi16(bytes, 4), _mm512_set1_epi8(0x0F));
}

// Faults, for 64 bytes and the same 64 bytes taken one, two and three places back.
VELKOR_AVX512_INLINE __m512i Faults512(__m512i input, __m512i before1, __m512i before2,
                                       __m512i before3)
{
    const __m512i lowHalves = _mm512_and_si512(before1, _mm512_set1_epi8(0x0F));
    const __m512i pairFaults =
        _mm512_and_si512(_mm512_and_si512(LookUp512(kFirstHigh, HighHalves512(before1)),
                                          LookUp512(kFirstLow, lowHalves)),
                         LookUp512(kSecondHigh, HighHalves512(input)));
    const __m512i third = _mm512_subs_epu8(before2, _mm512_set1_epi8(0xE0 - 0x80));
    const __m512i fourth = _mm512_subs_epu8(before3, _mm512_set1_epi8(0xF0 - 0x80));
    const __m512i laterContinuation =
        _mm512_and_si512(_mm512_or_si512(third, fourth), _mm512_set1_epi8(static_cast<char>(0x80)));
    return _mm512_xor_si512(pairFaults, laterContinuation);
}

// Each byte of block with the one `Back` places before it, across the block before it: the
// block moved on by the last 16 bytes of the one before (with one lane's worth of the one before
// in front), then each lane of 16 with the one in front of it.
template <int Back>
VELKOR_AVX512_INLINE __m512i Before512(__m512i block, __m512i lanesBefore)
{
    return _mm512_alignr_epi8(block, lanesBefore, 16 - Back);
}

// Sixty-four bytes at a time, each with the three before it, zeros before the start and from the
// end on, and one more block of zeros where the text fills its blocks, so that a sequence the
// end cuts short is always followed by a zero. The last block is a masked load, which never
// touches the bytes it leaves out.
[[VELKOR_AVX512_TARGET]] std::optional<std::size_t> CountWithAvx512(std::string_view bytes)
{
    __m512i faults = _mm512_setzero_si512();
    __m512i previous = _mm512_setzero_si512();
    std::size_t characters = 0;
    for (std::size_t at = 0; at <= bytes.size(); at += 64) {
        const std::uint64_t inText =
            _bzhi_u64(~std::uint64_t{0}, std::min<std::size_t>(64, bytes.size() - at));
        const __m512i block = _mm512_maskz_loadu_epi8(inText, bytes.data() + at);
        // All 16 elements taken: GCC 12's unmasked form warns of an uninitialised value.
        const __m512i lanesBefore = _mm512_maskz_alignr_epi32(0xFFFF, block, previous, 12);
        faults = _mm512_or_si512(
            faults, Faults512(block, Before512<1>(block, lanesBefore),
                              Before512<2>(block, lanesBefore), Before512<3>(block, lanesBefore)));
        characters += _mm_popcnt_u64(_mm512_cmpgt_epi8_mask(block, _mm512_set1_epi8(-65)) & inText);
        previous = block;
    }
    if (_mm512_test_epi8_mask(faults, faults) != 0)
        return std::nullopt;
    return characters;
}

#endif

#endif

CountFunction ChooseCounting()
{
#if defined(VELKOR_AVX512_VARIANTS)
    if (HasAvx512Vbmi2())
        return CountWithAvx512;
#endif
#if defined(__x86_64__)
    if (HasAvx2())
        return CountWithAvx2;
#endif
    return CountOneByOne;
}

}  // namespace

// An OR of every byte, with no early exit, so that the optimiser runs it many bytes at a time:
// most lines are all ASCII, and that is the one answer it has to give for them. Eight bytes at a
// time, the last eight overlapping those before, so that no byte of a short line is left to a
// loop of its own.
bool IsAscii(std::string_view bytes)
{
    if (bytes.size() < 8) {
        unsigned char bits = 0;
        for (const char c : bytes)
            bits |= static_cast<unsigned char>(c);
        return bits < 0x80;
    }
    const auto wordAt = [&](std::size_t at) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, 8);
        return word;
    };
    std::uint64_t bits = wordAt(bytes.size() - 8);
    for (std::size_t at = 0; at + 8 < bytes.size(); at += 8)
        bits |= wordAt(at);
    return (bits & 0x8080808080808080u) == 0;
}

std::optional<std::size_t> CountValidUtf8Characters(std::string_view bytes)
{
    return IsAscii(bytes) ? std::optional(bytes.size()) : CountValidUtf8CharactersOfNonAscii(bytes);
}

std::optional<std::size_t> CountValidUtf8CharactersOfNonAscii(std::string_view bytes)
{
    static const CountFunction kCount = ChooseCounting();
    return kCount(bytes);
}

}  // namespace velkor
