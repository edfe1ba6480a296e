// Standard input of the command line, cut into lines: a line ends at LF, and a CR right in front
// of the LF belongs to the line end. It reads what the input has at hand, never waiting for more
// than one byte, so that a person typing gets each line answered at once. NextLine holds a line
// whole, however long, in one buffer that grows in place: a line takes about its own size in
// memory; NextPiece gives a long line in pieces, and the buffer stays small.
// A read error ends the input; it is kept for the command to report. The line ends of what is
// read, and the bytes that are not ASCII, are marked in bitmaps in one vector pass, so that a line
// costs a few bit operations to find, and to know it is ASCII.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkor {

class LineReader {
public:
    // Readable bytes that always follow a line in memory, so that a character or a block of 16
    // bytes at its end can be read with one fixed-size load.
    static constexpr std::size_t kPadding = 16;
    // The bytes that a word of its bitmaps marks, and the most bytes at the start of its buffer
    // that they mark.
    static constexpr std::size_t kWordBytes = 64;
    static constexpr std::size_t kMarkedBytes = std::size_t{256} << 10;

    explicit LineReader(std::istream& in);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line without its line end, valid until the next call; nullopt at the end of the
    // input or when it could not be read.
    std::optional<std::string_view> NextLine()
    {
        if (begin_ < marked_) {
            const std::size_t lineFeed = FirstMarked(lineFeeds_.data(), begin_, marked_);
            if (lineFeed < marked_)
                return LineTo(lineFeed, AsciiUpTo(lineFeed));
        }
        return NextLineAfterReading();
    }

    // The next piece of the input with its line ends, valid until the next call: the whole lines
    // at hand that fit in `most` bytes, or the first `most` bytes of a longer line; the last piece
    // of an input may end without a line end. Nullopt at the end of the input or when it could
    // not be read. For commands that need no line whole.
    std::optional<std::string_view> NextPiece(std::size_t most);

    // Gives the last `size` bytes of the piece NextPiece gave last back, to begin the next one.
    void GiveBack(std::size_t size) { begin_ -= size; }

    // All the rest of the input, valid until the next call; nullopt when it could not be read.
    std::optional<std::string_view> Rest();

    // Whether the line NextLine gave last ended with a line end (the last line of an input may
    // not), and whether any line so far did.
    bool LineEnded() const { return lineEnded_; }
    bool AnyLineEnded() const { return anyLineEnded_; }

    // Whether every byte of the line NextLine gave last is ASCII.
    bool LineIsAscii() const { return lineIsAscii_; }

    // Whether more input is at hand without waiting for it.
    bool MoreAtHand() const { return begin_ < end_ || (!atEnd_ && InputAtHand()); }

    // Why the input could not be read, or empty while it could.
    const std::string& ReadError() const { return readError_; }

private:
    // Reads what the input has at hand onto the end of the buffer; false at its end or on error.
    bool ReadMore();

    bool InputAtHand() const;

    // NextLine where the line is not all marked, or not all read, yet.
    std::optional<std::string_view> NextLineAfterReading();

    // Marks the bytes read since the last marking, up to kMarkedBytes, in lineFeeds_ and
    // highBytes_.
    void MarkRead();

    // The first LF at or after from, or end_.
    std::size_t LineFeedFrom(std::size_t from) const;

    // AsciiUpTo for any to, beyond marked_ too.
    bool AsciiBeyondMarks(std::size_t to);

    // The first set bit of bits at or after from, of those for data_[0, end), or end. No bit is
    // set past end.
    static std::size_t FirstMarked(const std::uint64_t* bits, std::size_t from, std::size_t end)
    {
        std::size_t word = from / kWordBytes;
        std::uint64_t marks = bits[word] & ~std::uint64_t{0} << (from % kWordBytes);
        while (marks == 0) {
            if (++word * kWordBytes >= end)
                return end;
            marks = bits[word];
        }
        return word * kWordBytes + static_cast<std::size_t>(std::countr_zero(marks));
    }

    // Whether data_[begin_, to) is all ASCII, to at most marked_.
    bool AsciiUpTo(std::size_t to)
    {
        nextHigh_ = std::max(nextHigh_, begin_);
        if (nextHigh_ < to && static_cast<unsigned char>(data_[nextHigh_]) < 0x80)
            nextHigh_ = FirstMarked(highBytes_.data(), nextHigh_, marked_);
        return nextHigh_ >= to;
    }

    // The line from begin_ to the LF at lineFeed, which it moves past, and whether it is ASCII.
    std::string_view LineTo(std::size_t lineFeed, bool ascii)
    {
        lineIsAscii_ = ascii;
        std::string_view line(data_ + begin_, lineFeed - begin_);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        begin_ = lineFeed + 1;
        lineEnded_ = anyLineEnded_ = true;
        return line;
    }

    std::streambuf* in_;
    char* data_ = nullptr;
    std::size_t capacity_ = 0;  // without the padding
    std::size_t begin_ = 0;     // data_[begin_, end_) is not given out yet
    std::size_t end_ = 0;
    bool atEnd_ = false;
    bool lineEnded_ = false;
    bool anyLineEnded_ = false;
    bool lineIsAscii_ = false;
    std::string readError_;
    // Bit b of word w is set where data_[64 w + b] is a LF, or a byte of 80 to FF; both are
    // right for data_[0, marked_), which is all that was read up to kMarkedBytes (a longer line
    // is looked through without them, so that it takes no more than its own size), and clear
    // for the zeros that follow end_ in its word.
    std::vector<std::uint64_t> lineFeeds_;
    std::vector<std::uint64_t> highBytes_;
    std::size_t marked_ = 0;
    // Where the first byte of 80 to FF from begin_ on is, or where a search for it stopped: no
    // byte before it, from begin_ on, is one.
    std::size_t nextHigh_ = 0;
};

}  // namespace velkor
