/*
 * Tests the text styles, which change a text in place and also return the result. Small tables pin
 * down how single patterns match and what comes back from a round trip. The larger tests share one
 * four-line picture: each entry of kPictureCases names a style and gives the whole restyled
 * picture, and Restyle finds the function through the registry, so the lookup is tested along with
 * the style. Entries reuse the kLine constants for lines the style must leave alone, so an
 * unwanted change fails the test too.
 */
#include "text/styles.h"

#include <gtest/gtest.h>

#include <string_view>

#include "text/named_styles.h"
#include "text/transforms.h"

namespace velkor {
namespace {

using Style = Text (*)(Text&);

// UnderscoresToCurl takes three underscores at a time: of four, the last one stays, and two are
// too few to match. ShadeArt fills the blanks just before a stroke, at most three of them, so with
// four the leftmost stays blank. Were single blanks replaced first, "   |" would no longer hold
// the run of three that becomes ".:;".
TEST(Styles, ReplaceRunsFromTheLeftAndLongestBlankRunsFirst)
{
    const struct {
        Style style;
        Text text;
        Text expected;
    } cases[] = {
        {UnderscoresToCurl, u"____", u"_')\\._"},
        {UnderscoresToCurl, u"______", u"_')\\._')\\."},
        {UnderscoresToCurl, u"__", u"__"},
        {OverlinesToFigure, u"¯¯¯¯¯¯¯", u"¯\\(¯)/\"¯¯"},
        {OverlinesToVee, u"¯¯¯¯¯¯¯¯¯", u"¯`v´¯¯`v´¯¯"},
        {ShadeArt, u"   |", u".:;¦"},
        {ShadeArt, u"    /", u" .:;/"},
        {ShadeArt, u"  \\", u":;\\"},
        {ShadeArt, u" '", u";'"},
        {ShadeArt, u"|", u"¦"},
        {BarsToSemicolons, u" | ", u";|;"},
        {BarsToDashes, u"   |   ", u"-=|=-"},
        {BarsToZigzags, u"      |      ", u"--^v^|^v^--"},
        {BarCornersToTildes, u"|¯¯¯ ¦¯¯", u"|'˜¯¯ ¦'˜¯"},
        {SlashesToBraces, u"/\\", u"{}"},
        {BracketsToSlashes, u"{[(x)]}", u"///x\\\\\\"},
        {RemoveSpaces, u"abc", u"abc"},
        {RemoveSpaces, u" a  b ", u"ab"},
    };
    for (const auto& c : cases) {
        Text text = c.text;
        EXPECT_EQ(c.style(text), c.expected) << testing::PrintToString(c.text);
    }
}

// A slash comes back from the accents with its blank behind it and a backslash with its blank in
// front, whichever side the blank was on before. The original spacing is therefore lost for " /"
// and for a backslash followed by a blank.
TEST(Styles, RoundTripsRestoreTheTextExceptWhereABlankStoodBeforeAStroke)
{
    const struct {
        Style there;
        Style back;
        Text text;
        Text expected;
    } cases[] = {
        {ArtToAccents, AccentsToArt, u" /", u"/ "},
        {ArtToAccents, AccentsToArt, u"/ ", u"/ "},
        {ArtToAccents, AccentsToArt, u"\\ ", u" \\"},
        {ArtToAccents, AccentsToArt, u" \\", u" \\"},
        {ArtToAccents, AccentsToArt, u"| ;", u"| ;"},
        {SlashesToBraces, BracketsToSlashes, u"/x\\", u"/x\\"},
        {SlashesToParentheses, BracketsToSlashes, u"/x\\", u"/x\\"},
        {SlashesToBrackets, BracketsToSlashes, u"/x\\", u"/x\\"},
    };
    for (const auto& c : cases) {
        Text text = c.text;
        // The returned text is ignored here, so the way back works on what the first style left in
        // the text.
        c.there(text);
        EXPECT_EQ(c.back(text), c.expected) << testing::PrintToString(c.text);
    }
}

// A small picture with every kind of stroke the styles look for.
constexpr TextView kLine1 = u"  ____  ¯¯¯¯¯¯¯";
// Has solid and broken bars, both followed by overlines, because some styles treat the two bars
// alike and others change only one kind.
constexpr TextView kLine2 = u" /    \\ |¯¯ ¦¯¯|";
// The six blanks between the bars show how styles share a gap: BarsToDashes gives three to each
// bar, making "|=--=|", while BarsToZigzags spends all six on the right-hand bar.
constexpr TextView kLine3 = u"|      |   '  ' '";
// Already contains accents and a colon, which gives AccentsToArt something to turn back.
constexpr TextView kLine4 = u"{[(;)]} ,´ `,:";

// Joins the lines with "\r\n" and puts none after the last, so input and expected pictures have
// the same line structure.
Text Picture(TextView line1, TextView line2, TextView line3, TextView line4)
{
    Text picture(line1);
    for (TextView line : {line2, line3, line4})
        picture.append(u"\r\n").append(line);
    return picture;
}

struct PictureCase {
    std::string_view name;
    Text expected;
};

// The style that the registry runs under the case's name.
Text Restyle(const PictureCase& c, Text& text)
{
    // EXPECT is used because an ASSERT cannot stand in a function that returns a value. An unknown
    // name yields a text that matches no expected picture, so the case fails without calling
    // through null and the loop goes on.
    const NamedStyle* style = FindNamedStyle(c.name);
    EXPECT_NE(style, nullptr) << c.name;
    return style ? style->run(text) : Text(u"(no such style)");
}

// Replacements may change the length of a line: ArtToDots turns the four underscores into eight
// dots, and RemoveSpaces shortens every line but keeps the line breaks.
const PictureCase kPictureCases[] = {
    {"UnderscoresToCurl", Picture(u"  _')\\._  ¯¯¯¯¯¯¯", kLine2, kLine3, kLine4)},
    {"UnderscoresToCedillas", Picture(u"  ¸‚¸‚¸‚_  ¯¯¯¯¯¯¯", kLine2, kLine3, kLine4)},
    {"UnderscoresToHats", Picture(u"  î,î,î,_  ¯¯¯¯¯¯¯", kLine2, kLine3, kLine4)},
    {"UnderscoresToLowQuotes", Picture(u"  -‚„‚¸‚_  ¯¯¯¯¯¯¯", kLine2, kLine3, kLine4)},
    {"UnderscoresToExclamations", Picture(u"  ¸¡¸¡¸¡_  ¯¯¯¯¯¯¯", kLine2, kLine3, kLine4)},
    {"OverlinesToStars", Picture(u"  ____  `**¯`**¯¯", kLine2, kLine3, kLine4)},
    {"OverlinesToQuotes", Picture(u"  ____  `'¯`“`'¯`“¯", kLine2, kLine3, kLine4)},
    {"OverlinesToDegrees", Picture(u"  ____  º°°°'º°°°'¯", kLine2, kLine3, kLine4)},
    {"OverlinesToDegreeTicks", Picture(u"  ____  °'°'°'°'°'°'¯", kLine2, kLine3, kLine4)},
    {"OverlinesToOrdinals", Picture(u"  ____  ª‘ª‘ª‘ª‘ª‘ª‘¯", kLine2, kLine3, kLine4)},
    {"OverlinesToCurlyQuotes", Picture(u"  ____  ”‘”‘”‘”‘”‘”‘¯", kLine2, kLine3, kLine4)},
    {"OverlinesToVee", Picture(u"  ____  ¯`v´¯¯¯¯", kLine2, kLine3, kLine4)},
    {"OverlinesToZigzag", Picture(u"  ____  ¯\\,/¯'v'¯¯", kLine2, kLine3, kLine4)},
    {"OverlinesToFigure", Picture(u"  ____  ¯\\(¯)/\"¯¯", kLine2, kLine3, kLine4)},
    {"BarsToBrokenBars", Picture(kLine1, u" /    \\ ¦¯¯ ¦¯¯¦", u"¦      ¦   '  ' '", kLine4)},
    {"RemoveSpaces", Picture(u"____¯¯¯¯¯¯¯", u"/\\|¯¯¦¯¯|", u"||'''", u"{[(;)]},´`,:")},
    {"SlashesToBraces", Picture(kLine1, u" {    } |¯¯ ¦¯¯|", kLine3, kLine4)},
    {"SlashesToParentheses", Picture(kLine1, u" (    ) |¯¯ ¦¯¯|", kLine3, kLine4)},
    {"SlashesToBrackets", Picture(kLine1, u" [    ] |¯¯ ¦¯¯|", kLine3, kLine4)},
    {"BracketsToSlashes", Picture(kLine1, kLine2, kLine3, u"///;\\\\\\ ,´ `,:")},
    {"BarsToSemicolons", Picture(kLine1, u" /    \\;|¯¯ ¦¯¯|", u"|;    ;|;  '  ' '", kLine4)},
    {"BarsToDashes", Picture(kLine1, kLine2, u"|=--=|=-'  ' '", kLine4)},
    {"BarsToZigzags", Picture(kLine1, kLine2, u"|--^v^|   '  ' '", kLine4)},
    {"BarCornersToTildes", Picture(kLine1, u" /    \\ |'˜¯ ¦'˜¯|", kLine3, kLine4)},
    {"SlashesToAccents", Picture(kLine1, u" ,´   `,|¯¯ ¦¯¯|", kLine3, kLine4)},
    {"ArtToAccents", Picture(kLine1, u" ,´   `,¦¯¯ ¦¯¯¦", u"¦      ¦   '  ' '", u"{[(:)]} ,´ `,:")},
    {"AccentsToArt", Picture(kLine1, u" /    \\ |¯¯ |¯¯|", kLine3, u"{[(;)]} /   \\;")},
    {"ArtToDots", Picture(u"  ........  ¨¨¨¨¨¨¨¨¨¨¨¨¨¨", u" .·    ·. :¨¨¨¨ :¨¨¨¨:",
                          u":      :   '  ' '", kLine4)},
    {"ShadeArt", Picture(kLine1, u";/ .:;\\;¦¯¯;¦¯¯¦", u"¦   .:;¦.:;':;';'", kLine4)},
};

TEST(Styles, RestyleThePictureAndLeaveTheResultInTheText)
{
    for (const PictureCase& c : kPictureCases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, since the style overwrites it.
        Text text = Picture(kLine1, kLine2, kLine3, kLine4);
        EXPECT_EQ(Restyle(c, text), c.expected);
        EXPECT_EQ(text, c.expected);
    }
}

// A name missing from the registry fails here too, because the text Restyle gives for it is not
// empty.
TEST(Styles, LeaveTheEmptyTextEmpty)
{
    for (const PictureCase& c : kPictureCases) {
        Text text;
        EXPECT_EQ(Restyle(c, text), u"") << c.name;
    }
}

TEST(Styles, MirrorAndUpsideDownTurnThePicture)
{
    const Text picture = Picture(kLine1, kLine2, kLine3, kLine4);
    // Mirroring reverses each line but keeps the order of the lines, and swaps slashes and
    // brackets for their counterparts. That is why "{[(;)]}" looks the same afterwards and only
    // moves to the other end.
    EXPECT_EQ(MirrorText(picture), Picture(u"¯¯¯¯¯¯¯  ____  ", u"|¯¯¦ ¯¯| /    \\ ",
                                           u"' '  '   |      |", u":,` ´, {[(;)]}"));
    Text text = picture;
    // Turning upside down reverses the order of the lines and keeps each one running left to
    // right. Slashes change direction, overlines and underscores trade places, and the ticks of
    // the third line become commas.
    EXPECT_EQ(UpsideDownText(text), Picture(u"{[(;)]} '. ,':", u"|      |   ,  , ,",
                                            u" \\    / |__ ¦__|", u"  ¯¯¯¯  _______"));
}

}  // namespace
}  // namespace velkor
