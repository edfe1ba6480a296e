#include "cli/holed_markup.h"

#include <cstring>

#include "base/processor.h"

#if defined(VELKOR_AVX2_VARIANTS)
#include <immintrin.h>
#endif

namespace velkor {
namespace {

constexpr std::size_t kBlock = 16;

const bool kWithAvx2 = HasAvx2();

#if defined(VELKOR_AVX2_VARIANTS)
// Two blocks at a time, each lane the 16 characters from the block's first, shuffled into place.
[[gnu::target("avx2")]] void PutWithAvx2(char* out, const char* line, const char* markup,
                                         const std::uint8_t* picks, const std::uint16_t* firsts,
                                         std::size_t size)
{
    for (std::size_t at = 0; at < size; at += 2 * kBlock, firsts += 2) {
        const __m256i characters = _mm256_inserti128_si256(
            _mm256_castsi128_si256(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + firsts[0]))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + firsts[1])), 1);
        const __m256i placed = _mm256_shuffle_epi8(
            characters, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(picks + at)));
        _mm256_storeu_si256(
            reinterpret_cast<__m256i*>(out + at),
            _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(markup + at)),
                            placed));
    }
}
#endif

}  // namespace

HoledMarkup::HoledMarkup(std::string_view markup, std::span<const std::uint32_t> holes)
    : size_(markup.size()), holes_(holes.begin(), holes.end())
{
    const std::size_t padded = (size_ + kSlack - 1) / kSlack * kSlack;
    markup_.assign(padded, '\0');
    std::memcpy(markup_.data(), markup.data(), size_);
    picks_.assign(padded, 0x80);
    firsts_.assign(padded / kBlock, 0);
    // A block of 16 bytes holds at most 16 holes, of characters one after the other.
    for (std::size_t k = holes.size(); k-- > 0;)
        firsts_[holes[k] / kBlock] = static_cast<std::uint16_t>(k);
    for (std::size_t k = 0; k < holes.size(); ++k)
        picks_[holes[k]] = static_cast<std::uint8_t>(k - firsts_[holes[k] / kBlock]);
}

char* HoledMarkup::Put(char* out, const char* line) const
{
#if defined(VELKOR_AVX2_VARIANTS)
    if (kWithAvx2) {
        PutWithAvx2(out, line, markup_.data(), picks_.data(), firsts_.data(), size_);
        return out + size_;
    }
#endif
    std::memcpy(out, markup_.data(), size_);
    for (std::size_t k = 0; k < holes_.size(); ++k)
        out[holes_[k]] = line[k];
    return out + size_;
}

}  // namespace velkor
