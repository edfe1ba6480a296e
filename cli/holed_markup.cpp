#include "cli/holed_markup.h"

#include <cstring>

#include "base/processor.h"

#if defined(VELKOR_AVX2_VARIANTS)
#include <immintrin.h>
#endif

namespace velkor {
namespace {

// The bytes of markup that one shuffle fills.
constexpr std::size_t kBlock = 32;
// The characters one shuffle takes them from.
constexpr std::size_t kLane = 16;

}  // namespace

// The ways of HoledMarkup::Put. Each holds what it reads of the markup in locals: a store through
// out might change the markup's vectors, as far as the compiler knows.
struct HoleFilling {
    // A copy of the markup, then a store for each character.
    static void ByHoles(char* out, const char* line, const HoledMarkup& markup)
    {
        std::memcpy(out, markup.markup_.data(), markup.size_);
        const std::uint32_t* holes = markup.holes_.data();
        const std::size_t count = markup.holes_.size();
        for (std::size_t k = 0; k < count; ++k)
            out[holes[k]] = line[k];
    }

    // Each word of the markup with its character put in by an OR, which the optimiser does many
    // words at a time.
    static void ByWords(char* out, const char* line, const HoledMarkup& markup)
    {
        const char* words = markup.markup_.data();
        const std::size_t count = markup.holes_.size();
        for (std::size_t k = 0; k < count; ++k) {
            std::uint32_t word;
            std::memcpy(&word, words + 4 * k, 4);
            word |= std::uint32_t{static_cast<unsigned char>(line[k])} << 24;
            std::memcpy(out + 4 * k, &word, 4);
        }
    }

#if defined(VELKOR_AVX2_VARIANTS)
    // A block at a time: the 16 characters from the block's first in both lanes, shuffled into
    // place.
    [[gnu::target("avx2")]] static void ByShuffles(char* out, const char* line,
                                                   const HoledMarkup& markup)
    {
        const char* bytes = markup.markup_.data();
        const std::uint8_t* picks = markup.picks_.data();
        const std::uint16_t* firsts = markup.firsts_.data();
        const std::size_t size = markup.size_;
        for (std::size_t at = 0; at < size; at += kBlock, ++firsts) {
            const __m256i characters = _mm256_broadcastsi128_si256(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + *firsts)));
            const __m256i placed = _mm256_shuffle_epi8(
                characters, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(picks + at)));
            _mm256_storeu_si256(
                reinterpret_cast<__m256i*>(out + at),
                _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + at)),
                                placed));
        }
    }

    // Eight words at a time, each character widened to the top byte of its word.
    [[gnu::target("avx2")]] static void ByWideWords(char* out, const char* line,
                                                    const HoledMarkup& markup)
    {
        const char* words = markup.markup_.data();
        const std::size_t count = markup.holes_.size();
        for (std::size_t k = 0; k < count; k += 8) {
            const __m256i characters = _mm256_slli_epi32(
                _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(line + k))),
                24);
            _mm256_storeu_si256(
                reinterpret_cast<__m256i*>(out + 4 * k),
                _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(words + 4 * k)),
                                characters));
        }
    }
#endif
};

HoledMarkup::HoledMarkup(std::string_view markup, std::span<const std::uint32_t> holes)
    : size_(markup.size()), holes_(holes.begin(), holes.end())
{
    const std::size_t padded = (size_ + kBlock - 1) / kBlock * kBlock;
    markup_.assign(padded, '\0');
    std::memcpy(markup_.data(), markup.data(), size_);
    picks_.assign(padded, 0x80);
    firsts_.assign(padded / kBlock, 0);
    for (std::size_t k = holes.size(); k-- > 0;)
        firsts_[holes[k] / kBlock] = static_cast<std::uint16_t>(k);
    bool shufflable = true;  // whether each block's characters lie in the lane from its first
    for (std::size_t k = 0; k < holes.size(); ++k) {
        const std::size_t pick = k - firsts_[holes[k] / kBlock];
        picks_[holes[k]] = static_cast<std::uint8_t>(pick);
        shufflable = shufflable && pick < kLane;
    }
    bool wordHoles = size_ == 4 * holes.size();
    for (std::size_t k = 0; k < holes.size(); ++k)
        wordHoles = wordHoles && holes[k] == 4 * k + 3;
    static const bool kWithAvx2 = HasAvx2();
#if defined(VELKOR_AVX2_VARIANTS)
    if (kWithAvx2) {
        put_ = wordHoles    ? HoleFilling::ByWideWords
               : shufflable ? HoleFilling::ByShuffles
                            : HoleFilling::ByHoles;
        return;
    }
#endif
    put_ = wordHoles ? HoleFilling::ByWords : HoleFilling::ByHoles;
}

}  // namespace velkor
