#include "cli/fade_lines.h"

#include <array>

namespace velkor {
namespace {

// The places (0 to 7) of the set bits of every byte, in order, and their number.
struct BitPlaces {
    std::uint16_t places[8];
    std::uint8_t count;
};
constexpr auto kBitPlaces = [] {
    std::array<BitPlaces, 256> table{};
    for (std::size_t bits = 0; bits < 256; ++bits)
        for (std::uint16_t place = 0; place < 8; ++place)
            if (bits >> place & 1)
                table[bits].places[table[bits].count++] = place;
    return table;
}();

}  // namespace

// Where the characters of a UTF-8 line start: starts[k] is the first byte of the k-th character
// of bytes, for k up to count, the first after them (a line is followed by its line end or by
// padding, both of which count). Eight bytes at a time, a first byte being any that does not
// begin with the bits 10 of a continuation, with no branch on the bytes: every place of a word
// is written, and the next word's places go after those that count.
void FindStarts(const char* bytes, std::size_t count, CharacterStarts& starts)
{
    std::size_t found = 0;
    for (std::uint16_t at = 0; found <= count; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + at, 8);
        // Bit 7 of each byte that is not a continuation (bit 6 shifted under bit 7), gathered
        // into one byte by a multiplication that moves bit 7 of byte k to bit 56 + k.
        const std::uint64_t firsts = ~(word & ~(word << 1)) & 0x8080808080808080u;
        const BitPlaces& places =
            kBitPlaces[static_cast<std::size_t>((firsts * 0x2040810204081u) >> 56)];
        std::uint64_t halves[2];
        std::memcpy(halves, places.places, sizeof halves);
        const std::uint64_t offset = at * 0x0001000100010001u;  // in each 16-bit place
        halves[0] += offset;
        halves[1] += offset;
        std::memcpy(starts + found, halves, sizeof halves);
        found += places.count;
    }
}

}  // namespace velkor
