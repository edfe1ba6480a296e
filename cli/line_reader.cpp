#include "cli/line_reader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ios>
#include <istream>
#include <new>
#include <system_error>

#include "cli/last_byte.h"

#include "base/processor.h"
#include "base/utf8_characters.h"

#if defined(VELKOR_AVX2_VARIANTS)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velkor {
namespace {

// Large enough that a read of the file buffer of the standard library goes straight into it,
// rather than through the file buffer's own (64 KiB, set in main).
constexpr std::size_t kFirstCapacity = LineReader::kMarkedBytes;

// The buffer holds zeros from end_ to the end of its word of the bitmaps, and the padding.
constexpr std::size_t kWordBytes = LineReader::kWordBytes;
constexpr std::size_t kZeros = kWordBytes;
static_assert(kZeros >= LineReader::kPadding);

// Marks the LFs and the bytes of 80 to FF of `words` words of bytes.
using MarkFunction = void (*)(const char* bytes, std::size_t words, std::uint64_t* lineFeeds,
                              std::uint64_t* highBytes);

#if defined(__SSE2__)
void MarkPortably(const char* bytes, std::size_t words, std::uint64_t* lineFeeds,
                  std::uint64_t* highBytes)
{
    for (std::size_t word = 0; word < words; ++word, bytes += kWordBytes) {
        std::uint64_t feeds = 0;
        std::uint64_t high = 0;
        for (int k = 0; k < 4; ++k) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * k));
            feeds |= std::uint64_t{static_cast<std::uint32_t>(
                         _mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8('\n'))))}
                     << (16 * k);
            high |= std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(block))} << (16 * k);
        }
        lineFeeds[word] = feeds;
        highBytes[word] = high;
    }
}
#else
void MarkPortably(const char* bytes, std::size_t words, std::uint64_t* lineFeeds,
                  std::uint64_t* highBytes)
{
    for (std::size_t word = 0; word < words; ++word, bytes += kWordBytes) {
        std::uint64_t feeds = 0;
        std::uint64_t high = 0;
        for (std::size_t k = 0; k < kWordBytes; ++k) {
            const auto byte = static_cast<unsigned char>(bytes[k]);
            feeds |= std::uint64_t{byte == '\n'} << k;
            high |= std::uint64_t{byte >= 0x80} << k;
        }
        lineFeeds[word] = feeds;
        highBytes[word] = high;
    }
}
#endif

#if defined(VELKOR_AVX2_VARIANTS)
VELKOR_AVX2_INLINE std::uint64_t MaskOf(__m256i low, __m256i high)
{
    return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(low))} |
           std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(high))} << 32;
}

[[gnu::target("avx2")]] void MarkWithAvx2(const char* bytes, std::size_t words,
                                          std::uint64_t* lineFeeds, std::uint64_t* highBytes)
{
    const __m256i lineFeed = _mm256_set1_epi8('\n');
    for (std::size_t word = 0; word < words; ++word, bytes += kWordBytes) {
        const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
        const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 32));
        lineFeeds[word] =
            MaskOf(_mm256_cmpeq_epi8(low, lineFeed), _mm256_cmpeq_epi8(high, lineFeed));
        highBytes[word] = MaskOf(low, high);
    }
}
#endif

MarkFunction ChooseMarking()
{
#if defined(VELKOR_AVX2_VARIANTS)
    if (HasAvx2())
        return MarkWithAvx2;
#endif
    return MarkPortably;
}

}  // namespace

LineReader::LineReader(std::istream& in)
    : in_(in.rdbuf()),
      lineFeeds_(kMarkedBytes / kWordBytes + 1),
      highBytes_(kMarkedBytes / kWordBytes + 1)
{
}

LineReader::~LineReader() { std::free(data_); }

bool LineReader::InputAtHand() const { return in_->in_avail() > 0; }

bool LineReader::ReadMore()
{
    if (atEnd_)
        return false;
    if (begin_ > 0) {  // what was given out makes room
        std::memmove(data_, data_ + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
        marked_ = 0;
        nextHigh_ = 0;
    }
    if (capacity_ - end_ < kFirstCapacity / 2) {
        // Grown in place where the allocator can (large blocks are remapped, not copied), so a
        // long line never needs room for two copies of itself.
        const std::size_t capacity = std::max(kFirstCapacity, capacity_ + capacity_ / 2);
        void* grown = std::realloc(data_, capacity + kZeros);
        if (grown == nullptr)
            throw std::bad_alloc();
        data_ = static_cast<char*>(grown);
        capacity_ = capacity;
    }
    std::memset(data_ + end_, 0, kZeros);
    try {
        // in_avail says what is at hand, in the stream's buffer or, where that is empty, in the
        // file (which sgetn then reads straight into the line buffer); where nothing is, sgetc
        // waits for the input and in_avail then says how much the one read brought. A larger
        // sgetn would wait to fill all of it.
        std::streamsize atHand = in_ == nullptr ? 0 : in_->in_avail();
        if (atHand <= 0) {
            if (in_ == nullptr || in_->sgetc() == std::char_traits<char>::eof()) {
                MarkRead();  // what was moved to the front
                atEnd_ = true;
                return false;
            }
            atHand = in_->in_avail();
        }
        // The lines of what fits the bitmaps are read first; a longer line fills the rest.
        const std::size_t limit = end_ < kMarkedBytes ? kMarkedBytes : capacity_;
        const auto room = static_cast<std::streamsize>(limit - end_);
        end_ += static_cast<std::size_t>(in_->sgetn(data_ + end_, std::min(atHand, room)));
        std::memset(data_ + end_, 0, kZeros);
        MarkRead();
    } catch (const std::ios_base::failure& failure) {
        // The standard library's file buffer throws on a failed read, with the system's error.
        const std::error_code code = failure.code();
        readError_ =
            code.category() == std::generic_category() || code.category() == std::system_category()
                ? code.message()
                : "read error";
        atEnd_ = true;
        return false;
    }
    return true;
}

void LineReader::MarkRead()
{
    static const MarkFunction kMark = ChooseMarking();
    const std::size_t first = marked_ / kWordBytes;
    const std::size_t until = std::min(end_, kMarkedBytes);
    if (until <= marked_)
        return;
    kMark(data_ + first * kWordBytes, (until + kWordBytes - 1) / kWordBytes - first,
          lineFeeds_.data() + first, highBytes_.data() + first);
    marked_ = until;
}

std::size_t LineReader::LineFeedFrom(std::size_t from) const
{
    if (from < marked_) {
        const std::size_t lineFeed = FirstMarked(lineFeeds_.data(), from, marked_);
        if (lineFeed < marked_)
            return lineFeed;
        from = marked_;
    }
    const void* lineFeed = std::memchr(data_ + from, '\n', end_ - from);
    return lineFeed != nullptr
               ? static_cast<std::size_t>(static_cast<const char*>(lineFeed) - data_)
               : end_;
}

bool LineReader::AsciiBeyondMarks(std::size_t to)
{
    const std::size_t unmarked = std::max(begin_, marked_);
    return AsciiUpTo(std::min(to, marked_)) &&
           (to <= unmarked || IsAscii({data_ + unmarked, to - unmarked}));
}

std::optional<std::string_view> LineReader::NextLineAfterReading()
{
    // NextLine has looked through data_[begin_, marked_).
    for (std::size_t scanned = std::max(begin_, marked_);;) {  // data_[begin_, scanned) holds no LF
        if (end_ > scanned) {
            const std::size_t lineFeed = LineFeedFrom(scanned);
            if (lineFeed < end_)
                return LineTo(lineFeed, AsciiBeyondMarks(lineFeed));
        }
        scanned = end_ - begin_;  // ReadMore moves the rest to the front
        if (!ReadMore()) {
            if (!readError_.empty() || begin_ == end_)
                return std::nullopt;
            lineIsAscii_ = AsciiBeyondMarks(end_);
            const std::string_view line(data_ + begin_, end_ - begin_);
            begin_ = end_;
            lineEnded_ = false;
            return line;
        }
    }
}

std::optional<std::string_view> LineReader::NextPiece(std::size_t most)
{
    for (std::size_t scanned = 0;;) {  // data_[begin_, begin_ + scanned) holds no LF
        const std::size_t limit = std::min(end_ - begin_, most);
        const char* from = data_ + begin_;
        const char* lf =
            limit > scanned ? FindLastByte(from + scanned, '\n', limit - scanned) : nullptr;
        if (lf != nullptr) {
            const std::size_t size = static_cast<std::size_t>(lf - from);
            begin_ += size + 1;
            return std::string_view(from, size + 1);
        }
        scanned = limit;
        if (limit < most && ReadMore())
            continue;
        if (!readError_.empty() || begin_ == end_)
            return std::nullopt;
        begin_ += limit;
        return std::string_view(data_ + begin_ - limit, limit);
    }
}

std::optional<std::string_view> LineReader::Rest()
{
    while (ReadMore()) {
    }
    if (!readError_.empty())
        return std::nullopt;
    const std::string_view rest(data_ + begin_, end_ - begin_);
    begin_ = end_;
    return rest;
}

}  // namespace velkor
