#include "cli/keyed_rewrites.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "base/processor.h"

#if defined(VELKOR_AVX512_VARIANTS)
#include <immintrin.h>
#endif

namespace velkor {

// The most bytes behind a key's last byte that an outcome writes: the bytes of the key in front
// of its last and those it replaces.
constexpr std::size_t kMostBehind = KeyedRewrites::kBytesBefore - 1;

// Keys are numbered from 1 and outcomes from 1, 0 standing for none; the tables of outcomes
// have room for kOutcomes.
constexpr std::size_t kOutcomes = 64;

struct RewriteTables {
    alignas(64) std::array<std::uint8_t, 256> keyOfByte{};  // the key that ends in each byte
    alignas(64) std::array<std::uint8_t, 64> leadOfKey{};   // first byte of a key of two, or 0
    alignas(64) std::array<std::uint8_t, 64> outcomesFrom{};
    // For each number of bytes behind a key's last byte, the byte that each outcome writes
    // there, or 0 where the byte stays.
    alignas(64) std::array<std::array<std::uint8_t, kOutcomes>, kMostBehind + 1> writtenBehind{};
    // The byte that an outcome a byte longer than what it replaces puts in front of the key's
    // last byte, or 0.
    alignas(64) std::array<std::uint8_t, kOutcomes> inserted{};
    std::size_t behind = 0;       // the most bytes behind a key's last byte that outcomes write
    std::size_t mostFillers = 0;  // the most fillers in front of a key that outcomes tell apart
    char filler = 0;
};

KeyedRewrites::KeyedRewrites(std::unique_ptr<RewriteTables> tables) : tables_(std::move(tables)) {}

KeyedRewrites::~KeyedRewrites() = default;

#if defined(VELKOR_AVX512_VARIANTS)
namespace {

// Puts outcome number `number` of a key of `length` bytes into the tables; false where it does
// not fit them.
bool AddOutcome(RewriteTables& tables, std::size_t number, std::size_t length,
                const KeyedRewrites::Outcome& outcome)
{
    const std::string_view written = outcome.written;
    const std::size_t replaced = outcome.replaced;
    if (outcome.later || written.size() < replaced + length ||
        written.size() > replaced + length + 1 || length - 1 + replaced > kMostBehind ||
        written.find('\0') != std::string_view::npos)
        return false;
    const std::string_view key = written.substr(replaced);
    tables.writtenBehind[0][number] = static_cast<std::uint8_t>(key.back());
    if (key.size() > length)
        tables.inserted[number] = static_cast<std::uint8_t>(key[length - 1]);
    for (std::size_t behind = 1; behind < length; ++behind)
        tables.writtenBehind[behind][number] = static_cast<std::uint8_t>(key[length - 1 - behind]);
    for (std::size_t k = 1; k <= replaced; ++k)
        tables.writtenBehind[length - 1 + k][number] =
            static_cast<std::uint8_t>(written[replaced - k]);
    tables.behind = std::max(tables.behind, length - 1 + replaced);
    return true;
}

bool AddKeys(RewriteTables& tables, std::span<const KeyedRewrites::Key> keys)
{
    std::size_t outcomes = 1;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const KeyedRewrites::Key& key = keys[k];
        const std::size_t length = key.bytes.size();
        std::uint8_t& keyOfLast = tables.keyOfByte[static_cast<unsigned char>(key.bytes.back())];
        if (length > 2 || keyOfLast != 0 || key.bytes.back() == tables.filler ||
            key.byFillersInFront.size() != tables.mostFillers + 1 ||
            outcomes + key.byFillersInFront.size() > kOutcomes)
            return false;
        keyOfLast = static_cast<std::uint8_t>(k + 1);
        tables.leadOfKey[k + 1] = length == 2 ? static_cast<std::uint8_t>(key.bytes[0]) : 0;
        tables.outcomesFrom[k + 1] = static_cast<std::uint8_t>(outcomes);
        for (const KeyedRewrites::Outcome& outcome : key.byFillersInFront)
            if (!AddOutcome(tables, outcomes++, length, outcome))
                return false;
    }
    return std::ranges::none_of(tables.leadOfKey, [&](std::uint8_t lead) {
        return lead != 0 &&
               (tables.keyOfByte[lead] != 0 || lead == static_cast<unsigned char>(tables.filler));
    });
}

VELKOR_AVX512_INLINE __m512i Load(const void* bytes) { return _mm512_loadu_si512(bytes); }

// Where each of the 64 bytes at `at` is the filler.
VELKOR_AVX512_INLINE std::uint64_t Fillers(const char* at, __m512i filler)
{
    return _mm512_cmpeq_epi8_mask(Load(at), filler);
}

// The outcome of the key that ends at each byte of the 64 at `at`, or 0.
VELKOR_AVX512_INLINE __m512i OutcomesAt(const RewriteTables& tables, const char* at, __m512i bytes)
{
    const __m512i key =
        _mm512_mask_blend_epi8(_mm512_movepi8_mask(bytes),
                               _mm512_permutex2var_epi8(Load(tables.keyOfByte.data()), bytes,
                                                        Load(tables.keyOfByte.data() + 64)),
                               _mm512_permutex2var_epi8(Load(tables.keyOfByte.data() + 128), bytes,
                                                        Load(tables.keyOfByte.data() + 192)));
    const __m512i lead = _mm512_permutexvar_epi8(key, Load(tables.leadOfKey.data()));
    const std::uint64_t twoBytes = _mm512_test_epi8_mask(lead, lead);
    const std::uint64_t keys =
        _mm512_test_epi8_mask(key, key) & (~twoBytes | _mm512_cmpeq_epi8_mask(Load(at - 1), lead));
    // The fillers in front of a key's first byte, counted up to mostFillers.
    const __m512i filler = _mm512_set1_epi8(tables.filler);
    __m512i fillers = _mm512_setzero_si512();
    std::uint64_t inFrontOfOne = ~std::uint64_t{0};
    std::uint64_t inFrontOfTwo = ~std::uint64_t{0};
    for (std::size_t count = 1; count <= tables.mostFillers; ++count) {
        inFrontOfTwo &= Fillers(at - count - 1, filler);
        inFrontOfOne &= Fillers(at - count, filler);
        fillers =
            _mm512_mask_add_epi8(fillers, (inFrontOfOne & ~twoBytes) | (inFrontOfTwo & twoBytes),
                                 fillers, _mm512_set1_epi8(1));
    }
    return _mm512_maskz_add_epi8(
        keys, _mm512_permutexvar_epi8(key, Load(tables.outcomesFrom.data())), fillers);
}

// The places in the output of `count` bytes, of 32 at most, and of the bytes that `grows` puts
// in front of them: a bit for each place, set for the bytes.
VELKOR_AVX512_INLINE std::uint64_t PlacesOfBytes(std::uint64_t grows, unsigned count)
{
    // Two bits a byte, the high one for the byte and the low one for what goes in front of it:
    // the set ones, in their order, are the places.
    constexpr std::uint64_t kHighBits = 0xAAAAAAAAAAAAAAAA;
    return _pext_u64(kHighBits, _pdep_u64(grows, ~kHighBits) | _bzhi_u64(kHighBits, 2 * count));
}

// Writes `size` bytes at out: those of `bytes` at the places that `kept` marks, and in the others
// the bytes of `inserted` that `grows` marks, in their order; writes 64 bytes in all.
VELKOR_AVX512_INLINE char* Widen(char* out, __m512i bytes, __m512i inserted, std::uint64_t grows,
                                 std::uint64_t kept, unsigned size)
{
    __m512i output = _mm512_maskz_expand_epi8(kept, bytes);
    output = _mm512_mask_expand_epi8(output, _bzhi_u64(~kept, size),
                                     _mm512_maskz_compress_epi8(grows, inserted));
    _mm512_storeu_si512(out, output);
    return out + size;
}

// Writes the first 48 bytes of `bytes`, with the byte of `inserted` in front of each that
// `grows` marks, and gives the end of what it wrote: in one widening where the output fits a
// vector, as it does unless more than 16 bytes grow.
VELKOR_AVX512_INLINE char* Write48(char* out, __m512i bytes, __m512i inserted, std::uint64_t grows)
{
    const std::uint64_t low = grows & 0xFFFFFFFF;
    const std::uint64_t high = grows >> 32 & 0xFFFF;
    const std::uint64_t lowPlaces = PlacesOfBytes(low, 32);
    const std::uint64_t highPlaces = PlacesOfBytes(high, 16);
    const unsigned lowSize = 32 + static_cast<unsigned>(std::popcount(low));
    const unsigned highSize = 16 + static_cast<unsigned>(std::popcount(high));
    if (lowSize + highSize <= 64)
        return Widen(out, bytes, inserted, low | high << 32, lowPlaces | highPlaces << lowSize,
                     lowSize + highSize);
    out = Widen(out, bytes, inserted, low, lowPlaces, lowSize);
    return Widen(out, _mm512_shuffle_i64x2(bytes, bytes, 0xEE),
                 _mm512_shuffle_i64x2(inserted, inserted, 0xEE), high, highPlaces, highSize);
}

// Runs the pass, where each step works out the outcomes of 64 bytes and writes the first 48,
// whose rewrites all come from keys within the 64.
[[VELKOR_AVX512_TARGET]] std::size_t RunWithAvx512(const RewriteTables& tables,
                                                   std::string_view text, std::size_t from,
                                                   char*& out)
{
    // Lane i of row `behind` is i + behind: what moves the outcome of each key that far back.
    static constexpr auto kBehind = [] {
        std::array<std::array<std::uint8_t, 64>, kMostBehind + 1> rows{};
        for (std::size_t behind = 0; behind < rows.size(); ++behind)
            for (std::size_t lane = 0; lane < 64; ++lane)
                rows[behind][lane] = static_cast<std::uint8_t>((lane + behind) & 63);
        return rows;
    }();
    char* written = out;
    for (; from + 64 <= text.size(); from += 48) {
        const char* at = text.data() + from;
        const __m512i bytes = Load(at);
        const __m512i outcomes = OutcomesAt(tables, at, bytes);
        __m512i result = _mm512_permutexvar_epi8(outcomes, Load(tables.writtenBehind[0].data()));
        result = _mm512_mask_blend_epi8(_mm512_test_epi8_mask(result, result), bytes, result);
        for (std::size_t behind = 1; behind <= tables.behind; ++behind) {
            const __m512i outcome = _mm512_permutexvar_epi8(Load(kBehind[behind].data()), outcomes);
            const __m512i rewritten =
                _mm512_permutexvar_epi8(outcome, Load(tables.writtenBehind[behind].data()));
            result = _mm512_mask_mov_epi8(result, _mm512_test_epi8_mask(rewritten, rewritten),
                                          rewritten);
        }
        const __m512i inserted = _mm512_permutexvar_epi8(outcomes, Load(tables.inserted.data()));
        written = Write48(written, result, inserted, _mm512_test_epi8_mask(inserted, inserted));
    }
    out = written;
    return from;
}

}  // namespace
#endif

std::unique_ptr<KeyedRewrites> KeyedRewrites::For(std::span<const Key> keys, char filler)
{
#if defined(VELKOR_AVX512_VARIANTS)
    if (!HasAvx512Vbmi2() || keys.empty() || keys.size() >= 64)
        return nullptr;
    auto tables = std::make_unique<RewriteTables>();
    tables->filler = filler;
    tables->mostFillers = keys[0].byFillersInFront.size() - 1;
    if (tables->mostFillers + 1 > kMostBehind || !AddKeys(*tables, keys))
        return nullptr;
    return std::unique_ptr<KeyedRewrites>(new KeyedRewrites(std::move(tables)));
#else
    (void)keys;
    (void)filler;
    return nullptr;
#endif
}

std::size_t KeyedRewrites::Run(std::string_view text, std::size_t from, char*& out) const
{
#if defined(VELKOR_AVX512_VARIANTS)
    return RunWithAvx512(*tables_, text, from, out);
#else
    (void)text;
    (void)out;
    return from;
#endif
}

}  // namespace velkor
