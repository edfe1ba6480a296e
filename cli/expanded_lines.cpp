#include "cli/expanded_lines.h"

#include <algorithm>
#include <cstring>

#include "base/processor.h"

#if defined(VELKOR_AVX512_VARIANTS)
#include <immintrin.h>
#endif

namespace velkor {
namespace {

// The longest gap between two characters whose lines are written through masks: where the gap is
// longer, the 64 bytes hold so few characters that a character at a time takes less.
constexpr std::size_t kMostMaskedGap = 15;

// The fewest bytes of an element that PutElements takes: 64 bytes meet four elements at most.
constexpr std::size_t kLeastElement = 21;

// The most bits of mask that one step adds, so that the fewer than 64 bits held before it and
// those it adds make one whole 64 at the most.
constexpr std::size_t kMostStepBits = 56;

// The bytes of a line that a step takes for this gap: eight, or fewer where their mask could be
// longer than kMostStepBits.
std::size_t StepBytesFor(std::size_t gap)
{
    std::size_t bytes = 8;
    while (bytes > 1 && bytes * (1 + gap) > kMostStepBits)
        bytes /= 2;
    return bytes;
}

MaskSteps MaskStepsFor(std::size_t bytes, std::size_t gap)
{
    MaskSteps steps{std::vector<std::uint64_t>(std::size_t{1} << bytes),
                    std::vector<std::uint8_t>(std::size_t{1} << bytes)};
    for (std::size_t ends = 0; ends < steps.masks.size(); ++ends) {
        for (std::size_t j = 0; j < bytes; ++j) {
            steps.masks[ends] |= std::uint64_t{1} << steps.lengths[ends];
            steps.lengths[ends] += static_cast<std::uint8_t>(1 + (ends >> j & 1) * gap);
        }
    }
    return steps;
}

// The steps of every gap up to kMostMaskedGap, made once, which the codes of every length share.
const MaskSteps* MaskStepsOf(std::size_t gap)
{
    static const auto kSteps = [] {
        std::vector<MaskSteps> steps;
        for (std::size_t g = 0; g <= kMostMaskedGap; ++g)
            steps.push_back(MaskStepsFor(StepBytesFor(g), g));
        return steps;
    }();
    return &kSteps[gap];
}

// The bytes of markup between each two holes, and after the last one.
std::vector<std::uint8_t> GapsOf(std::size_t markupSize, std::span<const std::uint32_t> holes)
{
    std::vector<std::uint8_t> gaps;
    for (std::size_t k = 0; k < holes.size(); ++k) {
        const std::size_t next = k + 1 < holes.size() ? holes[k + 1] : markupSize;
        gaps.push_back(static_cast<std::uint8_t>(next - holes[k] - 1));
    }
    return gaps;
}

// Makes the codes elements where the markup is elements of one size, for PutElements.
void PermuteElements(std::string_view markup, std::span<const std::uint32_t> holes,
                     ExpandedCodes& codes)
{
    const std::size_t size = holes[0] + 1;
    if (size < kLeastElement || size > 32 || markup.size() != size * holes.size())
        return;
    for (std::size_t k = 0; k < holes.size(); ++k)
        if (holes[k] != k * size + size - 1)
            return;
    std::size_t from = size, to = 0;  // the bytes of the codes that vary
    for (std::size_t k = 1; k < holes.size(); ++k)
        for (std::size_t o = 0; o + 1 < size; ++o)
            if (markup[k * size + o] != markup[o]) {
                from = std::min(from, o);
                to = std::max(to, o + 1);
            }
    if (from > to)
        from = to = 0;
    if (to - from > 8)
        return;
    codes.elementSize = size;
    codes.element = markup.substr(0, size);
    codes.element.resize(32, '\0');
    for (std::size_t k = 0; k < holes.size(); ++k) {
        codes.varied.append(markup.substr(k * size + from, to - from));
        codes.varied.append(8 - (to - from), '\0');
    }
    codes.varied.append(32, '\0');
    // Element e of those a window starts in holds byte q at q % size: its character comes from
    // the line, a byte that varies from the codes' bytes, any other from the element.
    for (std::size_t q = 0; q < 64 + size; ++q) {
        const std::size_t e = q / size, o = q % size;
        codes.sources.push_back(static_cast<char>(o + 1 == size         ? 64 + e
                                                  : o >= from && o < to ? 8 * e + o - from
                                                                        : 32 + o));
    }
}

}  // namespace

ExpandedCodes::ExpandedCodes(std::string_view markup, std::span<const std::uint32_t> holes)
    : markupSize(markup.size()), firstGap(holes[0]), codesSize(markup.size() - holes.size()), gap(0)
{
    // The gap after the last character is its close, which the masks leave to the end.
    const std::vector<std::uint8_t> gaps = GapsOf(markup.size(), holes);
    if (std::all_of(gaps.begin(), gaps.end() - 1, [&](std::uint8_t g) { return g == gaps[0]; }) &&
        (gaps.size() < 2 || gaps[0] <= kMostMaskedGap)) {
        gap = gaps.size() < 2 ? 0 : gaps[0];
        stepBytes = StepBytesFor(gap);
        steps = MaskStepsOf(gap);
    } else {
        for (std::size_t k = 0; k < holes.size(); ++k)
            codesBefore.push_back(static_cast<std::uint32_t>(holes[k] - k));
    }
    std::size_t from = 0;
    for (const std::uint32_t hole : holes) {
        joined.append(markup.substr(from, hole - from));
        from = hole + 1;
    }
    joined.append(markup.substr(from));
    joined.append(kPadding, '\0');
    PermuteElements(markup, holes, *this);
}
#if defined(VELKOR_AVX512_VARIANTS)

namespace {

// The output of a line, 64 bytes at a time: a mask of where the line's bytes go among them, the
// line's bytes expanded into those places and the codes into the others.
class MaskedOutput {
public:
    VELKOR_AVX512_INLINE MaskedOutput(char* out, const ExpandedCodes& codes, const char* line)
        : out_(out), line_(line), codes_(codes.joined.data())
    {
    }

    // Appends `length` bits of mask (of which those from length on are 0, and length at most
    // kMostStepBits), writing the 64 bytes of each whole 64 bits.
    VELKOR_AVX512_INLINE void Append(std::uint64_t mask, std::uint64_t length)
    {
        const std::uint64_t held = heldLength_;
        held_ |= mask << held;
        heldLength_ = held + length;
        if (heldLength_ >= 64) {
            Write(held_);
            held_ = mask >> (64 - held);
            heldLength_ -= 64;
        }
    }

    // Writes the rest, up to end, where the codes go on after the line's last byte.
    VELKOR_AVX512_INLINE void Finish(const char* end)
    {
        for (; out_ < end; held_ = 0)
            Write(held_);
    }

private:
    VELKOR_AVX512_INLINE void Write(std::uint64_t places)
    {
        const std::uint64_t count = _mm_popcnt_u64(places);
        // The line's bytes that go here and no more, which never reads past its end.
        const __m512i bytes = _mm512_maskz_loadu_epi8(_bzhi_u64(~std::uint64_t{0}, count), line_);
        __m512i codes = _mm512_loadu_si512(codes_);
        // In a register: an expansion straight from memory is many times slower.
        asm("" : "+v"(codes));
        // Two expansions apart, which run side by side, rather than one into the other.
        _mm512_storeu_si512(out_, _mm512_or_si512(_mm512_maskz_expand_epi8(places, bytes),
                                                  _mm512_maskz_expand_epi8(~places, codes)));
        line_ += count;
        codes_ += 64 - count;
        out_ += 64;
    }

    char* out_;
    const char* line_;
    const char* codes_;
    std::uint64_t held_ = 0;
    std::uint64_t heldLength_ = 0;
};

// Bit j for each byte j of the 64 from `bytes` on (`left` of them in the line) that ends a
// character: the byte after it begins one. The line's last byte is left 0.
VELKOR_AVX512_INLINE std::uint64_t CharacterEnds(const char* bytes, std::size_t left)
{
    const std::uint64_t after = _bzhi_u64(~std::uint64_t{0}, std::min<std::size_t>(64, left - 1));
    const __m512i next = _mm512_maskz_loadu_epi8(after, bytes + 1);
    // Any byte but a continuation 10xxxxxx, which is below -64 taken as signed.
    return _mm512_cmpge_epi8_mask(next, _mm512_set1_epi8(-64)) & after;
}

// An ASCII line of elements, 64 bytes at a time: the element, the varying bytes of the codes of
// the four elements the 64 bytes meet, and their characters, put in place by one permutation.
VELKOR_AVX512_INLINE void PutElements(char* out, const ExpandedCodes& codes, std::string_view line)
{
    const std::size_t size = codes.elementSize;
    const __m256i element =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(codes.element.data()));
    const char* end = out + codes.markupSize;
    // The elements and bytes of one that 64 bytes go on by.
    const std::size_t whole = 64 / size, rest = 64 % size;
    for (std::size_t first = 0, phase = 0; out < end; out += 64) {
        const __m512i parts = _mm512_inserti64x4(
            _mm512_castsi256_si512(_mm256_loadu_si256(
                reinterpret_cast<const __m256i*>(codes.varied.data() + 8 * first))),
            element, 1);
        const __m512i characters = _mm512_castsi128_si512(
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(line.data() + first)));
        const __m512i places = _mm512_loadu_si512(codes.sources.data() + phase);
        _mm512_storeu_si512(out, _mm512_permutex2var_epi8(parts, places, characters));
        first += whole;
        phase += rest;
        if (phase >= size) {
            phase -= size;
            ++first;
        }
    }
}

// A line of characters of any size, its mask from the steps of its gap, a step of bytes at a time;
// written up to end.
VELKOR_AVX512_INLINE void PutSteps(char* out, const ExpandedCodes& codes, std::string_view line,
                                   const char* end)
{
    MaskedOutput output(out, codes, line.data());
    output.Append(0, codes.firstGap);
    const std::uint64_t* masks = codes.steps->masks.data();
    const std::uint8_t* lengths = codes.steps->lengths.data();
    const std::size_t stepBytes = codes.stepBytes;
    const std::uint64_t ofStep = (std::uint64_t{1} << stepBytes) - 1;
    for (std::size_t at = 0; at < line.size(); at += 64) {
        const std::uint64_t ends = CharacterEnds(line.data() + at, line.size() - at);
        const std::size_t bytes = std::min<std::size_t>(64, line.size() - at);
        if (stepBytes == 8 && bytes == 64) {
            // The usual steps, each found by a byte of the ends.
            std::uint8_t endBytes[8];
            std::memcpy(endBytes, &ends, 8);
            for (const std::uint8_t step : endBytes)
                output.Append(masks[step], lengths[step]);
            continue;
        }
        const std::size_t whole = bytes & ~(stepBytes - 1);  // a power of two
        for (std::size_t j = 0; j < whole; j += stepBytes) {
            const std::uint64_t step = ends >> j & ofStep;
            output.Append(masks[step], lengths[step]);
        }
        if (whole < bytes) {
            // The bytes past the line, which end no character, are the last bits of the step.
            const std::uint64_t step = ends >> whole & ofStep;
            const std::uint64_t length = lengths[step] - (stepBytes - (bytes - whole));
            output.Append(_bzhi_u64(masks[step], length), length);
        }
    }
    output.Finish(end);
}

// Copies 32 bytes, of which the first `size` or fewer are wanted, with one store.
VELKOR_AVX512_INLINE void PutGap(char* out, const char* markup)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(markup)));
}

// A line whose characters have gaps of their own: a character at a time, its bytes with one store
// of four and the gap after it with one of 32, the characters' ends found on the bits of 64 bytes
// at a time. Each store's place comes from where the character is in the line and the codes
// before it, so that no store waits for the one before. Returns the end.
VELKOR_AVX512_INLINE char* PutEachCharacter(char* out, const ExpandedCodes& codes,
                                            std::string_view line)
{
    const char* markup = codes.joined.data();
    const std::uint32_t* codesBefore = codes.codesBefore.data();
    PutGap(out, markup);
    std::size_t start = 0;
    for (std::size_t at = 0; at < line.size(); at += 64) {
        for (std::uint64_t ends = CharacterEnds(line.data() + at, line.size() - at); ends != 0;
             ends = _blsr_u64(ends)) {
            const std::size_t end = at + _tzcnt_u64(ends) + 1;
            const std::uint32_t before = *codesBefore++;
            std::memcpy(out + before + start, line.data() + start, 4);
            PutGap(out + before + end, markup + before);
            start = end;
        }
    }
    const std::uint32_t before = *codesBefore;
    std::memcpy(out + before + start, line.data() + start, 4);
    PutGap(out + before + line.size(), markup + before);
    return out + codes.codesSize + line.size();
}

[[VELKOR_AVX512_TARGET]] char* PutWithAvx512(char* out, const ExpandedCodes& codes,
                                             std::string_view line, bool ascii)
{
    if (ascii && codes.elementSize != 0) {
        PutElements(out, codes, line);
        return out + codes.markupSize;
    }
    if (!codes.codesBefore.empty())
        return PutEachCharacter(out, codes, line);
    char* const end = out + codes.codesSize + line.size();
    PutSteps(out, codes, line, end);
    return end;
}

}  // namespace

#endif

ExpandedLineWriter ExpandedLines()
{
#if defined(VELKOR_AVX512_VARIANTS)
    static const ExpandedLineWriter kWriter = HasAvx512Vbmi2() ? PutWithAvx512 : nullptr;
#else
    static const ExpandedLineWriter kWriter = nullptr;
#endif
    return kWriter;
}

}  // namespace velkor
