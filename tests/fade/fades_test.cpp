/*
 * Pins the chat HTML that the fade functions produce: the colour of a character, the cycle of wavy
 * tags and the cutting of a text into pieces. Elements takes the HTML apart again, so most of the
 * longer tests can look at one character's colour, tag or text by index. Worked examples fix exact
 * rounding, and a seeded random test rebuilds the piece lengths independently and compares the end
 * colour of each piece. The last test receives a fade in runs through a sink and joins them.
 */
#include "fade/fades.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <span>
#include <vector>

#include "base/encoding.h"

namespace velkor {
namespace {

std::string Utf8(TextView text) { return TextToUtf8(text); }

// One character element of chat HTML: its colour digits, its wavy tag and the character.
struct Element {
    Text hex;
    // Stays empty when the HTML is read as not wavy.
    Text wavyTag;
    Text character;
};

// Splits chat HTML into its elements, failing the test on anything that is not one.
std::vector<Element> Elements(TextView html, bool wavy)
{
    static const Text kTag = u"<Font Color=#";
    static const Text kWavyTags[] = {u"<sup>", u"</sup>", u"<sub>", u"</sub>"};
    std::vector<Element> elements;
    // Consumes html from the front: 13 units of tag, six digits, the closing bracket, a wavy tag
    // if asked for, then one character. The digits are taken as exactly six, so HTML with longer
    // colours can't be read here.
    while (!html.empty()) {
        Element e;
        EXPECT_EQ(html.substr(0, kTag.size()), kTag) << Utf8(html.substr(0, 40));
        // EXPECT_EQ records the failure but doesn't leave the loop. Without this break the code
        // would go on cutting up text that isn't an element. ASSERT_EQ can't be used because the
        // function returns a value.
        if (html.substr(0, kTag.size()) != kTag)
            break;
        html.remove_prefix(kTag.size());
        e.hex = html.substr(0, 6);
        EXPECT_EQ(html.substr(6, 1), u">");
        html.remove_prefix(7);
        if (wavy) {
            // No tag in the list is the beginning of another, so at most one of them matches.
            for (const Text& tag : kWavyTags)
                if (html.substr(0, tag.size()) == tag)
                    e.wavyTag = tag;
            EXPECT_FALSE(e.wavyTag.empty());
            html.remove_prefix(e.wavyTag.size());
        }
        // The size check comes first because html[1] doesn't exist when a single unit is left.
        const bool pair = html.size() > 1 && IsHighSurrogate(html[0]) && IsLowSurrogate(html[1]);
        e.character = html.substr(0, pair ? 2 : 1);
        html.remove_prefix(e.character.size());
        elements.push_back(e);
    }
    return elements;
}

// With no characters there is no tag to write, whatever the colours and the wavy flag.
TEST(Fades, EveryFadeOfTheEmptyTextIsEmpty)
{
    for (const bool wavy : {false, true}) {
        EXPECT_EQ(FadeTwoColors(1, 2, 3, 4, 5, 6, u"", wavy), u"");
        EXPECT_EQ(FadeThreeColors(1, 2, 3, 4, 5, 6, 7, 8, 9, u"", wavy), u"");
        EXPECT_EQ(FadeFourColorsByValue(1, 2, 3, 4, u"", wavy), u"");
        EXPECT_EQ(FadeFiveColorsByValue(1, 2, 3, 4, 5, u"", wavy), u"");
        EXPECT_EQ(FadeTenColorsByValue(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, u"", wavy), u"");
    }
}

// Three colours make two pieces, the first holding half the length rounded to the nearest even
// number on a tie. For "a", 0.5 gives 0, so the first piece is empty and the character gets colour
// three. For "Hello", 2.5 gives 2: H is halfway to green, e is green, and the remaining three
// letters move to blue in thirds, 255 - 85 = 170 being AA. The "<&>" case shows that characters of
// the text are not escaped.
TEST(Fades, ThreeColorsWorkedFades)
{
    struct Case {
        Text text;
        bool wavy;
        Text html;
    };
    const Case cases[] = {
        {u"a", false, u"<Font Color=#0000FF>a"},
        {u"ab", false, u"<Font Color=#00FF00>a<Font Color=#0000FF>b"},
        {u"Hello", false,
         u"<Font Color=#808000>H<Font Color=#00FF00>e<Font Color=#00AA55>l<Font Color=#0055AA>l"
         u"<Font Color=#0000FF>o"},
        {u"Hello", true,
         u"<Font Color=#808000><sup>H<Font Color=#00FF00></sup>e<Font Color=#00AA55><sub>l"
         u"<Font Color=#0055AA></sub>l<Font Color=#0000FF><sup>o"},
        {u"<&>", false, u"<Font Color=#808000><<Font Color=#00FF00>&<Font Color=#0000FF>>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8(FadeThreeColors(255, 0, 0, 0, 255, 0, 0, 0, 255, c.text, c.wavy)),
                  Utf8(c.html));
        EXPECT_EQ(FadeThreeColorsByValue(MakeColor(255, 0, 0), MakeColor(0, 255, 0),
                                         MakeColor(0, 0, 255), c.text, c.wavy),
                  c.html);
    }
}

// 28 characters make two pieces of 14, and index 6 is the seventh step, where 255 * 7 / 14 is
// exactly 127.5. In double precision that tie rounds to the even 128, hex 80. In single precision
// the result lands just below the tie and rounds to 127, hex 7F. Changing the number type or the
// order of the arithmetic can therefore change the output.
TEST(Fades, SinglePrecisionGives7F7F7FWhereDoubleGives808080)
{
    const Text text(28, u'x');
    const auto three =
        Elements(FadeThreeColors(0, 0, 0, 255, 255, 255, 0, 0, 0, text, false), false);
    ASSERT_EQ(three.size(), 28u);
    EXPECT_EQ(three[6].hex, u"7F7F7F");
    EXPECT_EQ(three[13].hex, u"FFFFFF");
    EXPECT_EQ(three[27].hex, u"000000");

    const auto two = Elements(FadeTwoColors(0, 0, 0, 255, 255, 255, Text(14, u'x'), false), false);
    ASSERT_EQ(two.size(), 14u);
    EXPECT_EQ(two[6].hex, u"808080");

    // A single-precision segment of the same 14 characters gives 7F7F7F again.
    int counter = 0;
    const auto segment =
        Elements(FadeSegment(Text(14, u'x'), {0, 0, 0}, {255, 255, 255}, false, counter), false);
    EXPECT_EQ(segment[6].hex, u"7F7F7F");
}

// With four colours the characters are dealt over three pieces. Two characters give lengths 1, 1,
// 0, so the last colour doesn't show, and seven give 3, 2, 2. Two colours make a single piece: in
// "abcd" the first letter keeps three quarters of red, 191.25 or BF, and has a quarter of blue,
// 63.75 or 40.
TEST(Fades, OtherFamilyMembersWorkedFades)
{
    const ColorValue red = MakeColor(255, 0, 0), green = MakeColor(0, 255, 0),
                     blue = MakeColor(0, 0, 255), white = MakeColor(255, 255, 255);
    EXPECT_EQ(FadeFourColors(255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, u"ab", false),
              u"<Font Color=#00FF00>a<Font Color=#0000FF>b");
    EXPECT_EQ(FadeFourColorsByValue(red, green, blue, white, u"abcdefg", false),
              u"<Font Color=#AA5500>a<Font Color=#55AA00>b<Font Color=#00FF00>c"
              u"<Font Color=#008080>d<Font Color=#0000FF>e<Font Color=#8080FF>f"
              u"<Font Color=#FFFFFF>g");
    EXPECT_EQ(FadeTwoColors(255, 0, 0, 0, 0, 255, u"abcd", false),
              u"<Font Color=#BF0040>a<Font Color=#800080>b<Font Color=#4000BF>c"
              u"<Font Color=#0000FF>d");
    EXPECT_EQ(FadeTwoColorsByValue(red, blue, u"abcd", true),
              u"<Font Color=#BF0040><sup>a<Font Color=#800080></sup>b<Font Color=#4000BF><sub>c"
              u"<Font Color=#0000FF></sub>d");
    // Five characters over four pieces give lengths 2, 1, 1, 1, so only the first piece has a step
    // between its colours: half of 255 rounds to 80.
    EXPECT_EQ(FadeFiveColors(0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9, u"abcde", false),
              u"<Font Color=#800000>a<Font Color=#FF0000>b<Font Color=#00FF00>c"
              u"<Font Color=#0000FF>d<Font Color=#090909>e");
}

// Nine characters fill nine pieces of one character, and a piece ends on its second colour, so the
// first colour is not seen.
TEST(Fades, TenColorsGiveNineCharactersColoursTwoToTen)
{
    const auto html = FadeTenColors(0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0, 4, 0, 0, 5, 0, 0, 6, 0, 0,
                                    7, 0, 0, 8, 0, 0, 9, 0, 0, u"123456789", true);
    const auto elements = Elements(html, true);
    ASSERT_EQ(elements.size(), 9u);
    // The HTML number has red in its highest byte, hence the shift by 16. In a ColorValue red is
    // the lowest byte, which is why plain 0 to 9 below name the same colours.
    for (std::size_t k = 0; k < 9; ++k)
        EXPECT_EQ(elements[k].hex, ColorToHtmlHex(static_cast<std::int32_t>((k + 1) << 16)));
    EXPECT_EQ(FadeTenColorsByValue(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, u"123456789", true), html);
}

// The counter is the place in the cycle of four wavy tags. From 3, a takes the fourth tag and the
// counter wraps to 0, then b takes the first and leaves 1. An empty text or a plain fade leaves it
// alone, so a caller can join segments without breaking the cycle.
TEST(Fades, SegmentSharesItsWavyCounterWithTheCaller)
{
    int counter = 3;
    EXPECT_EQ(FadeSegment(u"ab", {0, 0, 0}, {0, 0, 0}, true, counter),
              u"<Font Color=#000000></sub>a<Font Color=#000000><sup>b");
    EXPECT_EQ(counter, 1);
    EXPECT_EQ(FadeSegment(u"", {0, 0, 0}, {0, 0, 0}, true, counter), u"");
    EXPECT_EQ(counter, 1);
    // Two elements of 21 units: 13 of tag, six digits, a bracket and the character.
    EXPECT_EQ(FadeSegment(u"ab", {0, 0, 0}, {0, 0, 0}, false, counter).size(), 42u);
    EXPECT_EQ(counter, 1);
}

// A text of one character shows the end colour itself, so the components reach the hex unchanged
// by any blending. The -1 makes the whole number -1, written as its 32-bit pattern FFFFFFFF.
TEST(Fades, ComponentsOutsideTheByteRangeWriteTheirLongerHex)
{
    // 256 red with red and blue exchanged is 16777216: seven digits, as ColorToHtmlHex writes it.
    EXPECT_EQ(FadeTwoColors(0, 0, 0, 256, 0, 0, u"a", false), u"<Font Color=#1000000>a");
    EXPECT_EQ(FadeTwoColors(0, 0, 0, 0, 0, -1, u"a", false), u"<Font Color=#FFFFFFFF>a");
    // A record's component beyond 16 bits counts as the nearest 16-bit one.
    int counter = 0;
    EXPECT_EQ(FadeSegment(u"a", {0, 0, 0}, {0, 0, 1 << 30}, false, counter),
              FadeSegment(u"a", {0, 0, 0}, {0, 0, 32767}, false, counter));
}

// Lengths are counted in characters, not in UTF-16 units. The text has four units but three
// characters, and 1.5 rounds to 2, so the pair ends the first piece and gets green.
TEST(Fades, SurrogatePairsGetOneTagAndAreNeverSplit)
{
    // "a", U+1F600, "b": three characters, pieces of 2 and 1.
    const Text text = u"a\U0001F600b";
    const auto elements =
        Elements(FadeThreeColors(255, 0, 0, 0, 255, 0, 0, 0, 255, text, true), true);
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[1].character, u"\U0001F600");
    EXPECT_EQ(elements[1].hex, u"00FF00");
    EXPECT_EQ(elements[2].hex, u"0000FF");
    // Dealt: four pairs over three pieces of 2, 1, 1.
    const Text faces = u"\U0001F600\U0001F601\U0001F602\U0001F603";
    const auto dealt = Elements(FadeFourColorsByValue(0, 0, 0, 0, faces, false), false);
    ASSERT_EQ(dealt.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(dealt[k].character, faces.substr(2 * k, 2));
}

// The length is past 65535, so a 16-bit count or index would wrap and cut the fade short or
// misplace its middle.
TEST(Fades, TextsLongerThanSixteenBitsAreFadedWhole)
{
    const Text text(100000, u'x');
    const Text html = FadeThreeColors(255, 0, 0, 0, 255, 0, 0, 0, 255, text, false);
    ASSERT_EQ(html.size(), 100000u * 21);
    const auto elements = Elements(html, false);
    ASSERT_EQ(elements.size(), 100000u);
    EXPECT_EQ(elements[49999].hex, u"00FF00");  // the last of the first half gets colour two
    EXPECT_EQ(elements[99999].hex, u"0000FF");
    EXPECT_EQ(elements[0].hex, u"FF0000");  // 255 - 255 / 50000 rounds back to 255
    // Nine pieces share 100000 characters. The last colour is 255 by value, which is pure red, and
    // the last character has to reach it.
    const auto ten =
        Elements(FadeTenColorsByValue(0, 0, 0, 0, 0, 0, 0, 0, 0, 255, text, false), false);
    ASSERT_EQ(ten.size(), 100000u);
    EXPECT_EQ(ten.back().hex, u"FF0000");
}

// The piece lengths by dealing the characters one at a time, as a person would count them.
std::vector<std::size_t> DealtByHand(std::size_t length, std::size_t pieces)
{
    // Earlier pieces get the remainder, so lengths differ by at most one: 7 over 3 gives 3, 2, 2.
    // The number of pieces must not be zero because it is the divisor below.
    std::vector<std::size_t> lengths(pieces, 0);
    for (std::size_t k = 0; k < length; ++k)
        ++lengths[k % pieces];
    return lengths;
}

TEST(Fades, RandomFadesEndEveryPieceOnItsColourWithOneTagPerCharacter)
{
    // The seed is fixed and the engine's sequence is set by the standard, so a failing round comes
    // back on the next run.
    std::mt19937 random(20240611);
    const Text alphabet = u"ab <>&\u00E9\u4E2D\U0001F600";  // the pair stays whole below
    const Text wavyCycle[] = {u"<sup>", u"</sup>", u"<sub>", u"</sub>"};
    for (int round = 0; round < 400; ++round) {
        const FadeShape& shape = kFadeFamily[random() % std::size(kFadeFamily)];
        std::vector<RgbColor> colors;
        for (std::size_t c = 0; c < shape.colorCount; ++c)
            colors.push_back({static_cast<int>(random() % 256), static_cast<int>(random() % 256),
                              static_cast<int>(random() % 256)});
        std::vector<Text> characters;
        Text text;
        for (std::size_t k = random() % 60; k > 0; --k) {
            // Leaves out the last unit of the alphabet, which is the second half of the pair. A
            // draw of the first half takes both units, so no half is picked alone.
            const std::size_t at = random() % (alphabet.size() - 1);
            characters.push_back(alphabet.substr(at, IsHighSurrogate(alphabet[at]) ? 2 : 1));
            text += characters.back();
        }
        const bool wavy = random() % 2 == 1;
        const auto elements = Elements(FadeToChatHtml(shape, colors, text, wavy), wavy);
        ASSERT_EQ(elements.size(), characters.size());
        for (std::size_t k = 0; k < elements.size(); ++k) {
            EXPECT_EQ(elements[k].character, characters[k]);
            if (wavy) {
                // The tag depends on the place in the whole text, not in the piece, so the cycle
                // must run on across piece borders.
                EXPECT_EQ(elements[k].wavyTag, wavyCycle[k % 4]);
            }
        }
        std::vector<std::size_t> lengths =
            shape.cut == PieceCut::Dealt ? DealtByHand(characters.size(), shape.colorCount - 1)
                                         : std::vector<std::size_t>{};
        if (shape.cut == PieceCut::Whole)
            lengths = {characters.size()};
        if (shape.cut == PieceCut::Halves) {
            // nearbyint takes ties to the even number in the default rounding mode: 3 characters
            // give 2 and 1, while 5 give 2 and 3.
            const double half = static_cast<double>(characters.size()) / 2;
            const auto first = static_cast<std::size_t>(std::nearbyint(half));
            lengths = {first, characters.size() - first};
        }
        std::size_t end = 0;
        for (std::size_t j = 0; j < lengths.size(); ++j) {
            end += lengths[j];
            // An empty piece has no last character to look at. If it comes first, end is still 0
            // and end - 1 would wrap round.
            if (lengths[j] == 0)
                continue;
            // Piece j runs from colour j to colour j + 1.
            const RgbColor& c = colors[j + 1];
            EXPECT_EQ(elements[end - 1].hex, ColorToHtmlHex(c.Red * 65536 + c.Green * 256 + c.Blue))
                << "piece " << j + 1 << " of " << shape.colorCount - 1;
        }
        // Guards the calculation itself: if the lengths didn't cover the text, some characters
        // would have gone unchecked.
        EXPECT_EQ(end, characters.size());
    }
}

// Gathers the runs of a fade handed over one at a time.
class GatheredHtml final : public ChatHtmlSink {
public:
    void Append(TextView html) override
    {
        // Copies the run, so the view isn't needed after the call.
        text += html;
        ++runs;
    }
    Text text;
    int runs = 0;
};

TEST(Fades, HtmlHandedOverInRunsJoinsToTheWholeText)
{
    Text text;
    for (int k = 0; k < 140; ++k)
        text += u"ab\U0001F600\u00E9 ";  // 700 characters, pairs among them, over several runs
    const std::vector<RgbColor> colors = {{255, 0, 0},   {0, 255, 0},    {0, 0, 255}, {9, 9, 9},
                                          {200, 100, 0}, {0, 100, 200},  {1, 2, 3},   {4, 5, 6},
                                          {7, 8, 9},     {250, 250, 250}};
    for (const FadeShape& shape : kFadeFamily) {
        for (const bool wavy : {false, true}) {
            const std::span<const RgbColor> used(colors.data(), shape.colorCount);
            GatheredHtml gathered;
            FadeToChatHtml(shape, used, text, wavy, gathered);
            EXPECT_EQ(gathered.text, FadeToChatHtml(shape, used, text, wavy))
                << shape.colorCount << " colours, wavy " << wavy;
            // Shows that the text is long enough to be split. With one run the comparison above
            // would say nothing about joining.
            EXPECT_GT(gathered.runs, 1);
        }
    }
}

}  // namespace
}  // namespace velkor
