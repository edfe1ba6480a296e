#include "fade/packed_hex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkor {
namespace {

// Numbers of every digit in every place, and outside 0..FFFFFF past the first `count`.
std::vector<FadeColorNumber> SampleNumbers(std::size_t count)
{
    std::vector<FadeColorNumber> numbers(kFadeRunLength, -1);
    for (std::size_t k = 0; k < count; ++k)
        numbers[k] = static_cast<FadeColorNumber>((k * 0x0F1E2D + 0x3C4B5A * (k % 7)) & 0xFFFFFF);
    return numbers;
}

template <typename Char>
std::basic_string<Char> OneByOne(const std::vector<FadeColorNumber>& numbers, std::size_t count)
{
    std::basic_string<Char> digits;
    for (std::size_t k = 0; k < count; ++k) {
        Char packed[8];
        PutPackedHex(packed, static_cast<std::uint32_t>(numbers[k]), ']');
        digits.append(packed, 8);
    }
    return digits;
}

template <typename Char>
std::basic_string<Char> AtOnce(const std::array<PackedHex<Char>, kFadeRunLength>& packed,
                               std::size_t count)
{
    std::basic_string<Char> digits;
    for (std::size_t k = 0; k < count; ++k)
        digits.append(packed[k].chars, 8);
    return digits;
}

template <typename Char>
void ExpectRunsPackedAsOneByOne()
{
    // Every length of a run, so that each place of a last part-filled group of numbers is met.
    for (std::size_t count = 0; count <= kFadeRunLength; ++count) {
        const std::vector<FadeColorNumber> numbers = SampleNumbers(count);
        std::array<PackedHex<Char>, kFadeRunLength> packed;
        ASSERT_TRUE(PackHexDigits({numbers.data(), count}, ']', packed)) << count;
        ASSERT_EQ(AtOnce(packed, count), OneByOne<Char>(numbers, count)) << count;
    }
}

TEST(PackedHex, RunsPackAsOneNumberAtATime)
{
    ExpectRunsPackedAsOneByOne<char>();
    ExpectRunsPackedAsOneByOne<char16_t>();
    std::array<PackedHex<char>, kFadeRunLength> packed;
    const FadeColorNumber bounds[] = {0, 0xFFFFFF, 0x0A0B0C};
    ASSERT_TRUE(PackHexDigits(bounds, '>', packed));
    EXPECT_EQ(AtOnce(packed, 3), std::string("000000>\0FFFFFF>\0000A0B0C>\0", 24));
}

template <typename Char>
void ExpectOutsideNumbersRefused()
{
    std::array<PackedHex<Char>, kFadeRunLength> packed;
    for (const FadeColorNumber outside : {0x1000000, -1, -0x10000}) {
        for (const std::size_t count : {1, 7, 8, 9, 39, 256}) {
            for (std::size_t at = 0; at < count; at += count / 3 + 1) {
                std::vector<FadeColorNumber> numbers = SampleNumbers(count);
                numbers[at] = outside;
                EXPECT_FALSE(PackHexDigits({numbers.data(), count}, '>', packed))
                    << outside << " at " << at << " of " << count;
                numbers[at] = 0;
                numbers[count - 1] = outside;
                EXPECT_FALSE(PackHexDigits({numbers.data(), count}, '>', packed))
                    << outside << " last of " << count;
            }
        }
    }
}

TEST(PackedHex, ANumberOutsideSixDigitsIsRefused)
{
    ExpectOutsideNumbersRefused<char>();
    ExpectOutsideNumbersRefused<char16_t>();
}

}  // namespace
}  // namespace velkor
