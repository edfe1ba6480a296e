// Lines written from the codes of their length 64 bytes of output at a time, where the processor
// expands bytes into the places of a mask (AVX-512 VBMI2): the mask says where the line's bytes go
// among the 64, the line's bytes are expanded into those places and the codes into the others,
// and both go out with one store. The mask is built from where the characters of the line end, a
// few bytes of the line at a time, from a table made for the size of the codes between two
// characters. Where the codes have sizes of their own, or are long, each character and its codes
// go out with a store each, a character at a time, their places found on the same bits of the
// line. An ASCII line of codes that differ in a few bytes alone (chat HTML's) goes out 64 bytes
// at a time by one permutation (AVX-512 VBMI) of its characters and those bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velkor {

// The masks of a few bytes of a line for one gap, and their lengths: bit j of the entry's number
// says that byte j ends a character; the mask has a 1 for each byte and, after the end of a
// character, a 0 for each byte of the gap, the codes before the next character. Two tables, so
// that an entry is found with no more than its number.
struct MaskSteps {
    std::vector<std::uint64_t> masks;
    std::vector<std::uint8_t> lengths;
};

// The codes of the lines of one length, as an ExpandedLineWriter takes them.
struct ExpandedCodes {
    // The longest gap between two characters, which one store of 32 bytes copies.
    static constexpr std::size_t kMostGap = 32;
    // Zeros after the markups, which the loads of the last 64 bytes of a line may read.
    static constexpr std::size_t kPadding = 64;

    // From the markup of the length's ASCII line, with a zero at each of its holes (the places of
    // its characters, in order), none more than kMostGap after the one before.
    ExpandedCodes(std::string_view markup, std::span<const std::uint32_t> holes);

    // The room that a line of `bytes` takes, slack included.
    std::size_t Room(std::size_t bytes) const { return markupSize + bytes + 64; }

    std::size_t markupSize;  // the markup's, holes included
    std::size_t firstGap;    // bytes of markup before the first character
    std::size_t codesSize;   // the markup's without its holes
    std::string joined;      // the markup without its holes, then kPadding zeros
    // Where the lines go out through masks, the one gap between two characters (0 for a line of
    // one), the bytes of a line that a step of its mask takes and the masks of the steps.
    std::size_t gap;
    std::size_t stepBytes = 0;
    const MaskSteps* steps = nullptr;
    // Where they go out a character at a time, the bytes of codes before the gap after each
    // character (the last one's close), so that each character's place follows from where it is
    // in the line alone.
    std::vector<std::uint32_t> codesBefore;
    // Where the markup is elements of elementSize bytes, each a code and its character, codes
    // that are one but for up to 8 bytes at one place: an ASCII line goes out 64 bytes at a time
    // by one permutation of the line's bytes, those few bytes of each code and the element.
    std::size_t elementSize = 0;
    std::string element;  // the first element, padded to 32 bytes
    std::string sources;  // for each byte of 64 + elementSize, where it comes from
    std::string varied;   // the varying bytes of each code in 8, then 32 zeros
};

// Writes the line of the codes' length, valid UTF-8 written as it is, and returns its end. Ascii
// says that every character is one byte.
using ExpandedLineWriter = char* (*)(char* out, const ExpandedCodes& codes, std::string_view line,
                                     bool ascii);

// The writer for this processor; nullptr where it does not expand bytes (or VELKOR_NO_AVX2 is
// set), and the lines are left to the portable loops.
ExpandedLineWriter ExpandedLines();

}  // namespace velkor
