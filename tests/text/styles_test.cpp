#include "text/styles.h"

#include <gtest/gtest.h>

#include "text/transforms.h"

namespace velkor {
namespace {

using Style = Text (*)(Text&);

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
        c.there(text);
        EXPECT_EQ(c.back(text), c.expected) << testing::PrintToString(c.text);
    }
}

// A small picture with every kind of stroke the styles look for.
constexpr TextView kLine1 = u"  ____  ¯¯¯¯¯¯¯";
constexpr TextView kLine2 = u" /    \\ |¯¯ ¦¯¯|";
constexpr TextView kLine3 = u"|      |   '  ' '";
constexpr TextView kLine4 = u"{[(;)]} ,´ `,:";

Text Picture(TextView line1, TextView line2, TextView line3, TextView line4)
{
    Text picture(line1);
    for (TextView line : {line2, line3, line4})
        picture.append(u"\r\n").append(line);
    return picture;
}

struct PictureCase {
    const char* name;
    Style style;
    Text expected;
};

const PictureCase kPictureCases[] = {
    {"UnderscoresToCurl", UnderscoresToCurl, Picture(u"  _')\\._  ¯¯¯¯¯¯¯", kLine2, kLine3, kLine4)},
    {"UnderscoresToCedillas", UnderscoresToCedillas,
     Picture(u"  ¸‚¸‚¸‚_  ¯¯¯¯¯¯¯", kLine2, kLine3, kLine4)},
    {"UnderscoresToHats", UnderscoresToHats, Picture(u"  î,î,î,_  ¯¯¯¯¯¯¯", kLine2, kLine3, kLine4)},
    {"UnderscoresToLowQuotes", UnderscoresToLowQuotes,
     Picture(u"  -‚„‚¸‚_  ¯¯¯¯¯¯¯", kLine2, kLine3, kLine4)},
    {"UnderscoresToExclamations", UnderscoresToExclamations,
     Picture(u"  ¸¡¸¡¸¡_  ¯¯¯¯¯¯¯", kLine2, kLine3, kLine4)},
    {"OverlinesToStars", OverlinesToStars, Picture(u"  ____  `**¯`**¯¯", kLine2, kLine3, kLine4)},
    {"OverlinesToQuotes", OverlinesToQuotes, Picture(u"  ____  `'¯`“`'¯`“¯", kLine2, kLine3, kLine4)},
    {"OverlinesToDegrees", OverlinesToDegrees,
     Picture(u"  ____  º°°°'º°°°'¯", kLine2, kLine3, kLine4)},
    {"OverlinesToDegreeTicks", OverlinesToDegreeTicks,
     Picture(u"  ____  °'°'°'°'°'°'¯", kLine2, kLine3, kLine4)},
    {"OverlinesToOrdinals", OverlinesToOrdinals,
     Picture(u"  ____  ª‘ª‘ª‘ª‘ª‘ª‘¯", kLine2, kLine3, kLine4)},
    {"OverlinesToCurlyQuotes", OverlinesToCurlyQuotes,
     Picture(u"  ____  ”‘”‘”‘”‘”‘”‘¯", kLine2, kLine3, kLine4)},
    {"OverlinesToVee", OverlinesToVee, Picture(u"  ____  ¯`v´¯¯¯¯", kLine2, kLine3, kLine4)},
    {"OverlinesToZigzag", OverlinesToZigzag, Picture(u"  ____  ¯\\,/¯'v'¯¯", kLine2, kLine3, kLine4)},
    {"OverlinesToFigure", OverlinesToFigure, Picture(u"  ____  ¯\\(¯)/\"¯¯", kLine2, kLine3, kLine4)},
    {"BarsToBrokenBars", BarsToBrokenBars,
     Picture(kLine1, u" /    \\ ¦¯¯ ¦¯¯¦", u"¦      ¦   '  ' '", kLine4)},
    {"RemoveSpaces", RemoveSpaces, Picture(u"____¯¯¯¯¯¯¯", u"/\\|¯¯¦¯¯|", u"||'''", u"{[(;)]},´`,:")},
    {"SlashesToBraces", SlashesToBraces, Picture(kLine1, u" {    } |¯¯ ¦¯¯|", kLine3, kLine4)},
    {"SlashesToParentheses", SlashesToParentheses,
     Picture(kLine1, u" (    ) |¯¯ ¦¯¯|", kLine3, kLine4)},
    {"SlashesToBrackets", SlashesToBrackets, Picture(kLine1, u" [    ] |¯¯ ¦¯¯|", kLine3, kLine4)},
    {"BracketsToSlashes", BracketsToSlashes, Picture(kLine1, kLine2, kLine3, u"///;\\\\\\ ,´ `,:")},
    {"BarsToSemicolons", BarsToSemicolons,
     Picture(kLine1, u" /    \\;|¯¯ ¦¯¯|", u"|;    ;|;  '  ' '", kLine4)},
    {"BarsToDashes", BarsToDashes, Picture(kLine1, kLine2, u"|=--=|=-'  ' '", kLine4)},
    {"BarsToZigzags", BarsToZigzags, Picture(kLine1, kLine2, u"|--^v^|   '  ' '", kLine4)},
    {"BarCornersToTildes", BarCornersToTildes,
     Picture(kLine1, u" /    \\ |'˜¯ ¦'˜¯|", kLine3, kLine4)},
    {"SlashesToAccents", SlashesToAccents, Picture(kLine1, u" ,´   `,|¯¯ ¦¯¯|", kLine3, kLine4)},
    {"ArtToAccents", ArtToAccents,
     Picture(kLine1, u" ,´   `,¦¯¯ ¦¯¯¦", u"¦      ¦   '  ' '", u"{[(:)]} ,´ `,:")},
    {"AccentsToArt", AccentsToArt, Picture(kLine1, u" /    \\ |¯¯ |¯¯|", kLine3, u"{[(;)]} /   \\;")},
    {"ArtToDots", ArtToDots,
     Picture(u"  ........  ¨¨¨¨¨¨¨¨¨¨¨¨¨¨", u" .·    ·. :¨¨¨¨ :¨¨¨¨:", u":      :   '  ' '", kLine4)},
    {"ShadeArt", ShadeArt, Picture(kLine1, u";/ .:;\\;¦¯¯;¦¯¯¦", u"¦   .:;¦.:;':;';'", kLine4)},
};

TEST(Styles, RestyleThePictureAndLeaveTheResultInTheText)
{
    for (const PictureCase& c : kPictureCases) {
        SCOPED_TRACE(c.name);
        Text text = Picture(kLine1, kLine2, kLine3, kLine4);
        EXPECT_EQ(c.style(text), c.expected);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(Styles, LeaveTheEmptyTextEmpty)
{
    for (const PictureCase& c : kPictureCases) {
        Text text;
        EXPECT_EQ(c.style(text), u"") << c.name;
    }
}

TEST(Styles, MirrorAndUpsideDownTurnThePicture)
{
    const Text picture = Picture(kLine1, kLine2, kLine3, kLine4);
    EXPECT_EQ(MirrorText(picture), Picture(u"¯¯¯¯¯¯¯  ____  ", u"|¯¯¦ ¯¯| /    \\ ",
                                           u"' '  '   |      |", u":,` ´, {[(;)]}"));
    Text text = picture;
    EXPECT_EQ(UpsideDownText(text), Picture(u"{[(;)]} '. ,':", u"|      |   ,  , ,",
                                            u" \\    / |__ ¦__|", u"  ¯¯¯¯  _______"));
}

}  // namespace
}  // namespace velkor
