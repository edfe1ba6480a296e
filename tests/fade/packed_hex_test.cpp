/*
 * Checks the functions that turn runs of colour numbers into hex digits, and into whole tagged
 * characters, against PutPackedHex applied to one number at a time. OneByOne builds that reference
 * from SampleNumbers and SampleUnits. Run lengths from 0 to kFadeRunLength are tried for narrow
 * and wide characters. A second group of checks puts a number outside six digits at different
 * places and expects the run to be refused with no output.
 */
#include "fade/packed_hex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkor {
namespace {

// Numbers of every digit in every place, and outside 0..FFFFFF past the first `count`.
std::vector<FadeColorNumber> SampleNumbers(std::size_t count)
{
    // The entries past count are -1, which would get a run refused, so code that judges numbers
    // beyond the end of its run fails the test. The count must not exceed kFadeRunLength.
    std::vector<FadeColorNumber> numbers(kFadeRunLength, -1);
    for (std::size_t k = 0; k < count; ++k)
        numbers[k] = static_cast<FadeColorNumber>((k * 0x0F1E2D + 0x3C4B5A * (k % 7)) & 0xFFFFFF);
    return numbers;
}

template <typename Char>
std::vector<Char> SampleUnits(std::size_t count)
{
    std::vector<Char> units(count);
    // Narrow units go round the alphabet. Wide ones climb in steps of 0x111 to vary both bytes,
    // and the cast keeps the low 16 bits: k = 195 gives 65588, stored as 52.
    for (std::size_t k = 0; k < count; ++k)
        units[k] = static_cast<Char>(sizeof(Char) == 1 ? 'a' + k % 26 : 0x3041 + 0x111 * k);
    return units;
}

// PutPackedHex of each number, after a tag and followed by a unit when they are given.
template <typename Char>
std::basic_string<Char> OneByOne(const std::vector<FadeColorNumber>& numbers, std::size_t count,
                                 const std::basic_string<Char>& tag, const Char* units)
{
    std::basic_string<Char> elements;
    for (std::size_t k = 0; k < count; ++k) {
        // Six digits, the end character and an eighth place, which holds a zero until a unit is
        // put there. With the 13 units of the tag an element is 21 long.
        Char packed[8];
        PutPackedHex(packed, static_cast<std::uint32_t>(numbers[k]), ']');
        if (units != nullptr)
            packed[7] = units[k];
        elements += tag;
        elements.append(packed, 8);
    }
    return elements;
}

template <typename Char>
std::basic_string<Char> Tag()
{
    return {'<', 'F', 'o', 'n', 't', ' ', 'C', 'o', 'l', 'o', 'r', '=', '#'};
}

// Every length of a run, so that each place of a last part-filled group of numbers is met, with
// units and room for the elements that end where the run ends (the sanitizer build sees a read
// or a write past them).
template <typename Char>
void ExpectRunsAsOneNumberAtATime()
{
    // The tag is padded to 16 units but its length is given as 13. Code may load it in one block
    // of 16, yet an x that stays in the output makes the comparison fail.
    std::basic_string<Char> paddedTag = Tag<Char>();
    paddedTag.resize(16, 'x');
    const TaggedUnits<Char> tagged{paddedTag.data(), 13, ']', nullptr};
    for (std::size_t count = 0; count <= kFadeRunLength; ++count) {
        const std::vector<FadeColorNumber> numbers = SampleNumbers(count);
        std::array<PackedHex<Char>, kFadeRunLength> packed;
        ASSERT_TRUE(PackHexDigits({numbers.data(), count}, ']', packed)) << count;
        std::basic_string<Char> digits;
        for (std::size_t k = 0; k < count; ++k)
            digits.append(packed[k].chars, 8);
        ASSERT_EQ(digits, OneByOne<Char>(numbers, count, {}, nullptr)) << count;

        const std::vector<Char> units = SampleUnits<Char>(count);
        // Exactly as long as the result, with no spare room, so a wide store at the end of the run
        // would leave the buffer.
        std::vector<Char> out(count * 21);
        TaggedUnits<Char> withUnits = tagged;
        withUnits.units = units.data();
        const Char* end = PutTaggedUnits(out.data(), withUnits, {numbers.data(), count});
        // The returned pointer is one past the last unit written, which for an empty run is the
        // start.
        ASSERT_EQ(end, out.data() + out.size()) << count;
        ASSERT_EQ(std::basic_string<Char>(out.data(), out.size()),
                  OneByOne<Char>(numbers, count, Tag<Char>(), units.data()))
            << count;
    }
}

TEST(PackedHex, RunsAsOneNumberAtATime)
{
    ExpectRunsAsOneNumberAtATime<char>();
    ExpectRunsAsOneNumberAtATime<char16_t>();
    std::array<PackedHex<char>, kFadeRunLength> packed;
    const FadeColorNumber bounds[] = {0, 0xFFFFFF, 0x0A0B0C};
    ASSERT_TRUE(PackHexDigits(bounds, '>', packed));
    // The length 24 is passed because the zeros would otherwise end the string. An octal escape
    // takes up to three digits, so the zero before 0A0B0C is written as three zeros to keep the
    // next digit out of it.
    EXPECT_EQ(std::string(packed[0].chars, 24), std::string("000000>\0FFFFFF>\0000A0B0C>\0", 24));
}

template <typename Char>
void ExpectOutsideNumbersRefused()
{
    std::array<PackedHex<Char>, kFadeRunLength> packed;
    std::basic_string<Char> paddedTag = Tag<Char>();
    paddedTag.resize(16, 'x');
    const std::vector<Char> units = SampleUnits<Char>(kFadeRunLength);
    const TaggedUnits<Char> tagged{paddedTag.data(), 13, '>', units.data()};
    std::vector<Char> out(kFadeRunLength * 21, 'o');
    // The first number with seven digits, and two negative ones, which have high bits set when
    // seen as unsigned.
    for (const FadeColorNumber outside : {0x1000000, -1, -0x10000}) {
        for (const std::size_t count : {1, 7, 8, 9, 39, 256}) {
            // Steps through about three places of a run: 0, 14 and 28 of 39, or 0, 86 and 172 of
            // 256. The counts 7, 8 and 9 lie around a group of eight.
            for (std::size_t at = 0; at < count; at += count / 3 + 1) {
                std::vector<FadeColorNumber> numbers = SampleNumbers(count);
                numbers[at] = outside;
                EXPECT_FALSE(PackHexDigits({numbers.data(), count}, '>', packed))
                    << outside << " at " << at << " of " << count;
                EXPECT_EQ(PutTaggedUnits(out.data(), tagged, {numbers.data(), count}), nullptr)
                    << outside << " at " << at << " of " << count;
                // This reset must come before the next line, since at can be the last place
                // itself, as it is for a run of one.
                numbers[at] = 0;
                numbers[count - 1] = outside;
                EXPECT_FALSE(PackHexDigits({numbers.data(), count}, '>', packed))
                    << outside << " last of " << count;
            }
        }
    }
    // Checked once after the loops because out is shared by the calls: a refused run must leave
    // the buffer untouched even when the bad number comes late.
    EXPECT_EQ(out, std::vector<Char>(kFadeRunLength * 21, 'o'));  // nothing written
}

TEST(PackedHex, ANumberOutsideSixDigitsIsRefused)
{
    ExpectOutsideNumbersRefused<char>();
    ExpectOutsideNumbersRefused<char16_t>();
}

}  // namespace
}  // namespace velkor
