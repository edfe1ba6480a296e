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

namespace velkor {
namespace {

constexpr std::size_t kFirstCapacity = std::size_t{64} << 10;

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
    }
    if (capacity_ - end_ < kFirstCapacity / 2) {
        // Grown in place where the allocator can (large blocks are remapped, not copied), so a
        // long line never needs room for two copies of itself.
        const std::size_t capacity = std::max(kFirstCapacity, capacity_ + capacity_ / 2);
        void* grown = std::realloc(data_, capacity + kPadding);
        if (grown == nullptr)
            throw std::bad_alloc();
        data_ = static_cast<char*>(grown);
        capacity_ = capacity;
    }
    std::memset(data_ + end_, 0, kPadding);
    try {
        // sgetc waits for the input only when none is at hand, and in_avail then says how much
        // the one read brought; a larger sgetn would wait to fill all of it.
        if (in_ == nullptr || in_->sgetc() == std::char_traits<char>::eof()) {
            atEnd_ = true;
            return false;
        }
        const auto room = static_cast<std::streamsize>(capacity_ - end_);
        end_ += static_cast<std::size_t>(in_->sgetn(data_ + end_, std::min(in_->in_avail(), room)));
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
    std::memset(data_ + end_, 0, kPadding);
    return true;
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
    if (end_ > begin_) {
        // A short line's LF among the next eight bytes (the padding holds none), found without a
        // call: the lowest byte that the bit trick marks is the first LF.
        std::uint64_t word;
        std::memcpy(&word, data_ + begin_, 8);
        const std::uint64_t x = word ^ 0x0A0A0A0A0A0A0A0Au;
        const std::uint64_t lineFeeds = (x - 0x0101010101010101u) & ~x & 0x8080808080808080u;
        if (lineFeeds != 0)
            return LineTo(begin_ + static_cast<std::size_t>(std::countr_zero(lineFeeds)) / 8);
    }
    std::size_t scanned = begin_;
    for (;;) {
        const void* lf =
            end_ > scanned ? std::memchr(data_ + scanned, '\n', end_ - scanned) : nullptr;
        if (lf != nullptr)
            return LineTo(static_cast<std::size_t>(static_cast<const char*>(lf) - data_));
        scanned = end_ - begin_;  // ReadMore moves the rest to the front
        if (!ReadMore()) {
            if (!readError_.empty() || begin_ == end_)
                return std::nullopt;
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
