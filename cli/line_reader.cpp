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

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velkor {
namespace {

// Large enough that a read of the file buffer of the standard library goes straight into it,
// rather than through the file buffer's own (64 KiB, set in main).
constexpr std::size_t kFirstCapacity = std::size_t{256} << 10;

// The bytes of a word of the bitmaps; the buffer holds zeros from end_ to the end of its word and
// the padding.
constexpr std::size_t kWordBytes = 64;
constexpr std::size_t kZeros = kWordBytes;
static_assert(kZeros >= LineReader::kPadding);

struct WordMarks {
    std::uint64_t lineFeeds = 0;
    std::uint64_t highBytes = 0;
};

#if defined(__SSE2__)
WordMarks MarksOf(const char* bytes)
{
    WordMarks marks;
    for (int k = 0; k < 4; ++k) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * k));
        const auto lineFeeds = static_cast<std::uint32_t>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8('\n'))));
        marks.lineFeeds |= std::uint64_t{lineFeeds} << (16 * k);
        marks.highBytes |= std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(block))}
                           << (16 * k);
    }
    return marks;
}
#else
WordMarks MarksOf(const char* bytes)
{
    WordMarks marks;
    for (std::size_t k = 0; k < kWordBytes; ++k) {
        const auto byte = static_cast<unsigned char>(bytes[k]);
        marks.lineFeeds |= std::uint64_t{byte == '\n'} << k;
        marks.highBytes |= std::uint64_t{byte >= 0x80} << k;
    }
    return marks;
}
#endif

}  // namespace

LineReader::LineReader(std::istream& in) : in_(in.rdbuf()) {}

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
        lineFeeds_.resize(capacity / kWordBytes + 2);
        highBytes_.resize(capacity / kWordBytes + 2);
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
                atEnd_ = true;
                return false;
            }
            atHand = in_->in_avail();
        }
        const auto room = static_cast<std::streamsize>(capacity_ - end_);
        end_ += static_cast<std::size_t>(in_->sgetn(data_ + end_, std::min(atHand, room)));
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
    std::memset(data_ + end_, 0, kZeros);
    return true;
}

void LineReader::MarkRead()
{
    for (std::size_t word = marked_ / kWordBytes; word * kWordBytes < end_; ++word) {
        const WordMarks marks = MarksOf(data_ + word * kWordBytes);
        lineFeeds_[word] = marks.lineFeeds;
        highBytes_[word] = marks.highBytes;
    }
    marked_ = end_;
}

std::size_t LineReader::LineFeedFrom(std::size_t from) const
{
    std::size_t word = from / kWordBytes;
    std::uint64_t lineFeeds = lineFeeds_[word] & ~std::uint64_t{0} << (from % kWordBytes);
    while (lineFeeds == 0) {
        if (++word * kWordBytes >= end_)
            return end_;
        lineFeeds = lineFeeds_[word];
    }
    return word * kWordBytes + static_cast<std::size_t>(std::countr_zero(lineFeeds));
}

bool LineReader::AnyHighByte(std::size_t from, std::size_t to) const
{
    if (from == to)
        return false;
    const std::size_t first = from / kWordBytes;
    const std::size_t last = (to - 1) / kWordBytes;
    const std::uint64_t fromOn = ~std::uint64_t{0} << (from % kWordBytes);
    const std::uint64_t upToLast = ~std::uint64_t{0} >> (kWordBytes - 1 - (to - 1) % kWordBytes);
    if (first == last)
        return (highBytes_[first] & fromOn & upToLast) != 0;
    std::uint64_t high = (highBytes_[first] & fromOn) | (highBytes_[last] & upToLast);
    for (std::size_t word = first + 1; word < last; ++word)
        high |= highBytes_[word];
    return high != 0;
}

std::string_view LineReader::LineTo(std::size_t lineFeed)
{
    std::string_view line(data_ + begin_, lineFeed - begin_);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    begin_ = lineFeed + 1;
    lineEnded_ = anyLineEnded_ = true;
    return line;
}

std::optional<std::string_view> LineReader::NextLine()
{
    for (std::size_t scanned = begin_;;) {  // data_[begin_, scanned) holds no LF
        if (end_ > scanned) {
            if (marked_ < end_)
                MarkRead();
            const std::size_t lineFeed = LineFeedFrom(scanned);
            if (lineFeed < end_) {
                lineIsAscii_ = !AnyHighByte(begin_, lineFeed);
                return LineTo(lineFeed);
            }
        }
        scanned = end_ - begin_;  // ReadMore moves the rest to the front
        if (!ReadMore()) {
            if (!readError_.empty() || begin_ == end_)
                return std::nullopt;
            if (marked_ < end_)
                MarkRead();
            lineIsAscii_ = !AnyHighByte(begin_, end_);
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
