// The markup of an ASCII line of one length with a hole for each of its characters, as the
// command-line fader keeps it for every line length it has seen. With AVX2 a line's characters go
// into their holes by a byte shuffle of the line for every 32 bytes of markup, rather than by a
// store for each character; where each character ends a word of four bytes, as IRC's codes and
// characters do, they are widened into their words eight at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace velkor {

class HoledMarkup {
public:
    // The room that Put writes beyond Size.
    static constexpr std::size_t kSlack = 32;
    // The bytes after a line that Put may read.
    static constexpr std::size_t kLinePadding = 16;

    HoledMarkup() = default;
    // Markup holds a zero in each hole; holes[k] is where character k goes.
    HoledMarkup(std::string_view markup, std::span<const std::uint32_t> holes);

    std::size_t Size() const { return size_; }

    // Writes the markup with the characters of line in their holes; returns the end.
    char* Put(char* out, const char* line) const
    {
        put_(out, line, *this);
        return out + size_;
    }

private:
    friend struct HoleFilling;

    std::size_t size_ = 0;
    // The way the characters go into their holes, chosen for the holes and the processor.
    void (*put_)(char* out, const char* line, const HoledMarkup& markup) = nullptr;
    std::vector<std::uint32_t> holes_;
    // The markup, then zeros to the end of its last block of 32 bytes.
    std::vector<char> markup_;
    // For each byte of markup_, the character that goes there, counted from the first of its
    // block of 32 bytes (firsts_), or 0x80 where none does.
    std::vector<std::uint8_t> picks_;
    std::vector<std::uint16_t> firsts_;
};

}  // namespace velkor
