#include "cli/style_command.h"

#include <gtest/gtest.h>

#include "base/encoding.h"
#include "base/letter_case.h"
#include "tests/cli/command_outcome.h"
#include "tests/cli/failing_input.h"
#include "text/named_styles.h"
#include "text/transform_steps.h"

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace velkor {
namespace {

CommandOutcome Style(std::vector<std::string_view> args, const std::string& input = "")
{
    return RunCommand(RunStyleCommand, std::move(args), input);
}

TEST(StyleCommand, WrongCommandLinesSayWhatIsWrongAndExitWithTwo)
{
    const struct {
        std::vector<std::string_view> args;
        std::string message;
    } cases[] = {
        {{}, "no style named: give NAME"},
        {{"Shadeart"}, "unknown style \"Shadeart\""},
        {{"--lits"}, "unknown style \"--lits\""},
        {{"ShadeArt", "MirrorText"}, "give one NAME or --list, not 2 arguments"},
        {{"--list", "ShadeArt"}, "give one NAME or --list, not 2 arguments"},
        {{"--list", "--list"}, "--list is given twice: give it once"},
        {{"--", "--list"}, "unknown style \"--list\""},
        {{"--", "ShadeArt", "x"}, "give one NAME or --list, not 2 arguments"},
        {{"Shade\nArt\x1b]0;x\x07"}, "unknown style \"Shade\\nArt\\x1B]0;x\\x07\""},
    };
    for (const auto& c : cases) {
        const CommandOutcome run = Style(c.args, "a|b\n");
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.err, "velkor-text style: " + c.message + " (see velkor-text style --list)\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST(StyleCommand, ListsEveryStyleAndTransformByItsName)
{
    const CommandOutcome list = Style({"--list"});
    EXPECT_EQ(list.status, 0);
    std::vector<std::string> names;
    std::istringstream lines(list.out);
    for (std::string line; std::getline(lines, line);)
        names.push_back(line.substr(0, line.find(' ')));
    std::vector<std::string> registered;
    for (const NamedStyle& style : NamedStyles())
        registered.emplace_back(style.name);
    ASSERT_EQ(names, registered);
    // A picture that every operation changes in its own way, so a name that ran the wrong
    // operation would most likely repeat another's output. Line by line, DoubleLetters and
    // DoubleLettersByLine differ only on a CR alone.
    const std::string picture =
        "  ____  \xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF\n"
        " /    \\ |\xC2\xAF\xC2\xAF \xC2\xA6\xC2\xAF\xC2\xAF|\n"
        "|      |   '  ' '\n"
        "{[(;)]}\r,\xC2\xB4 `,:\n";
    std::set<std::string> outputs;
    for (const std::string& name : names) {
        const CommandOutcome run = Style({name}, picture);
        EXPECT_EQ(run.status, 0) << name << ": " << run.err;
        outputs.insert(run.out);
    }
    EXPECT_EQ(outputs.size(), names.size());
}

TEST(StyleCommand, RestylesStandardInputKeepingItsFinalLineEnd)
{
    const struct {
        std::string_view name;
        std::string input;
        std::string output;
    } cases[] = {
        {"ShadeArt", "   |\n  /\n", ".:;\xC2\xA6\n:;/\n"},  // UTF-8 both ways: ".:;¦"
        {"OverlinesToVee", "\xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF", "\xC2\xAF`v\xC2\xB4\xC2\xAF"},
        {"UpsideDownText", "ab\ncd\n", "cd\nab\n"},
        {"UpsideDownText", "ab\n\ncd", "cd\n\nab"},
        {"UpsideDownText", "\n", "\n"},
        {"ReverseText", "ab\ncd\n", "dc\nba\n"},  // never "\n\r" between the lines
        {"ReverseText", "ab\r\ncd", "dc\nba"},
        {"ReverseText", "a\r\n\r\n", "\na\n"},
        {"DoubleLetters", "ab\r\ncd\n", "aabb\nccdd\n"},  // never "\r\n\n" at a line's end
        {"DoubleLetters", "a\rb", "aa\r\rbb"},            // a CR alone is a character of its line
        {"DoubleLettersByLine", "a\rb", "aa\nbb"},  // which the line transforms take as a line end
        {"UpsideDownText", "ab\r\ncd", "cd\nab"},
        {"IndentLines", "ab\ncd\n", " ab\n cd\n"},
        {"IndentLines", "ab\n\n", " ab\n \n"},  // only one final line end is kept apart
        {"MirrorText", "a(b\r\nc<d\r\n", "b)a\nd>c\n"},
        {"DoubleLettersByLine", "ab\nc", "aabb\ncc"},
        {"RemoveSpaces", "a b c", "abc"},
        {"ArtToDots", "", ""},
        {"IndentLines", "", " "},
    };
    for (const auto& c : cases) {
        const CommandOutcome run = Style({c.name}, c.input);
        EXPECT_EQ(run.status, 0) << c.name;
        EXPECT_EQ(run.out, c.output) << c.name << " on " << testing::PrintToString(c.input);
        EXPECT_EQ(run.err, "");
    }
}

// The input's lines joined by CR LF, as a text of the platform's text boxes holds them.
Text AsOneText(const std::string& lines)
{
    Text text;
    for (const char16_t c : Utf8ToText(lines)) {
        if (c == u'\n' && !text.ends_with(u'\r'))
            text += u'\r';
        text += c;
    }
    return text;
}

TEST(StyleCommand, EveryLineEndStaysALineEndAndEveryOperationRunsAsOnTheWholeText)
{
    // Lines with bars, slashes, blanks, macrons, apostrophes, brackets, a pair and an empty line.
    const std::string input =
        " /  \\ |\xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF ___ ''\n"
        "\n"
        "{[(<a>)]} \xF0\x9F\x98\x80 `,:;|   |\r\n"
        "   '  \xC2\xA6\xC2\xAF\xC2\xAF end\n";
    for (const NamedStyle& style : NamedStyles()) {
        const CommandOutcome run = Style({style.name}, input);
        EXPECT_EQ(run.status, 0) << style.name;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 4) << style.name;
        EXPECT_EQ(run.out.find('\r'), std::string::npos) << style.name;
        EXPECT_TRUE(run.out.ends_with('\n')) << style.name;
        if (style.name == "DoubleLetters" || style.name == "ReverseText")
            continue;  // on a whole text they double or reverse the line ends too
        // The others give, line end for line end, what they give on the whole text.
        Text text = AsOneText(input.substr(0, input.size() - 1));
        std::string whole = TextToUtf8(style.run(text));
        for (std::size_t at; (at = whole.find("\r\n")) != std::string::npos;)
            whole.replace(at, 2, "\n");
        EXPECT_EQ(run.out, whole + "\n") << style.name;
    }
}

TEST(StyleCommand, EveryFindTextIsFoundOnlyAsItIsWhateverTheLetterCase)
{
    // The command searches the UTF-8 bytes of the Find texts exactly: the same as a search without
    // regard to letter case only while no other character folds to one of theirs.
    Text finds;
    for (const NamedStyle& style : NamedStyles())
        for (const StyleStep& step : style.steps)
            finds += AnsiToText(step.find);
    for (const TransformStep& step : kUpsideDownSteps)
        finds += step.one;
    for (const char16_t c : finds)
        for (char32_t other = 0; other < 0x10000; ++other)
            ASSERT_TRUE(other == c || LowerChar(static_cast<char16_t>(other)) != LowerChar(c))
                << static_cast<int>(c);
}

// What the library gives on the input's lines: each line alone for the two operations that treat
// line ends as characters, else the whole text at once; LF between the lines.
std::string LibraryOnLines(const NamedStyle& style, const std::string& input)
{
    const bool finalLineEnd = input.ends_with('\n');
    std::string lines = input.substr(0, input.size() - finalLineEnd);
    if (finalLineEnd && lines.ends_with('\r'))
        lines.pop_back();
    std::string out;
    if (style.keepsLineEnds) {
        Text text = AsOneText(lines);
        out = TextToUtf8(style.run(text));
        for (std::size_t at; (at = out.find("\r\n")) != std::string::npos;)
            out.replace(at, 2, "\n");
    } else {
        std::vector<std::string> outLines;
        for (std::size_t begin = 0, end = 0; end != std::string::npos; begin = end + 1) {
            end = lines.find('\n', begin);
            std::string line = lines.substr(begin, end - begin);
            if (end != std::string::npos && line.ends_with('\r'))
                line.pop_back();
            Text text = Utf8ToText(line);
            outLines.push_back(TextToUtf8(style.run(text)));
        }
        if (style.reversesLines)
            std::reverse(outLines.begin(), outLines.end());
        for (std::size_t k = 0; k < outLines.size(); ++k)
            out += (k > 0 ? "\n" : "") + outLines[k];
    }
    return finalLineEnd ? out + "\n" : out;
}

TEST(StyleCommand, LongLinesGoInPiecesThatNoFindTextNorCharacterSpans)
{
    // Lines that the command cuts 32 KiB from their start (it takes up to 32 KiB at a time), each
    // with a stretch of strokes, characters of several bytes, invalid UTF-8, a CR alone and a CR LF
    // there, one byte further on from one line to the next: the cut falls at every place of that
    // stretch, for every operation.
    const std::string stretch =
        "\xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF   |  \xC2\xA6\xC2\xAF\xC2\xAF___ "
        "\\ "
        "'\xF0\x9F\x98\x80\xE2\x82|\r\x80\x80\x80\x80\x80\xF0\x9F\x98\r\n";
    constexpr std::size_t kCut = std::size_t{32} << 10;
    std::string input;
    for (std::size_t k = 0; k < stretch.size() + 8; ++k)
        input += std::string(kCut - stretch.size() + k, "a| /"[k % 4]) + stretch;
    for (const NamedStyle& style : NamedStyles()) {
        const CommandOutcome run = Style({style.name}, input);
        EXPECT_TRUE(run.out == LibraryOnLines(style, input)) << style.name;
    }
}

TEST(StyleCommand, ShadeArtShadesEveryRunOfBlanksInFrontOfAStrokeAsTheLibraryDoes)
{
    // One to five blanks in front of every stroke, strokes side by side, blanks of one run in
    // front of the next, and characters whose last byte is a stroke's (\xC3\xA6 ends as \xC2\xA6).
    std::string input;
    for (const std::string_view stroke : {"|", "\xC2\xA6", "/", "\\", "'"})
        for (std::size_t blanks = 0; blanks <= 5; ++blanks)
            input += "x" + std::string(blanks, ' ') + std::string(stroke) + "y\n";
    input += "  |  /  \\  '||  \xC2\xA6\xC2\xA6 ' '  \xC3\xA6   \xC3\xA6/\n   \n/   \n";
    const NamedStyle& shadeArt = *FindNamedStyle("ShadeArt");
    EXPECT_EQ(Style({"ShadeArt"}, input).out, LibraryOnLines(shadeArt, input));
    EXPECT_EQ(Style({"ShadeArt"}, "a   |  /b\n").out, "a.:;\xC2\xA6:;/b\n");
}

TEST(StyleCommand, ShadeArtGivesWhatTheLibraryGivesWhereverItsPatternsFallOnLongInputs)
{
    // Inputs long enough to be taken many bytes at a time, on which every pattern falls at every
    // place of a block: broken bars (and \xC3\xA6, which ends as one does) and macrons next to
    // strokes, runs of blanks that one block ends and the next goes on with, strokes side by side
    // and strokes far apart, patterns at line starts and ends, and a line of 100 000 bytes that
    // the command takes in pieces, with blanks and strokes where a piece ends.
    const std::string stretch =
        "   |  /\\ '\xC2\xA6  \xC2\xA6\xC3\xA6   \xC3\xA6|\xC2\xAF  '\xC2\xAF\xC2\xAF /";
    std::string shifted;
    for (std::size_t offset = 0; offset < 70; ++offset)
        shifted += std::string(offset, "a |"[offset % 3]) + stretch + "\n";
    std::string apart;
    for (std::size_t gap = 0; gap < 70; ++gap)
        apart += "  |" + std::string(gap, 'x') + "  /" + std::string(gap, ' ') + "'";
    std::string ends;
    for (const std::string_view line : {"|  ", "  /", "   \\", "'", "   ", "\xC2\xA6   "})
        ends += std::string(line) + "\n" + std::string(line) + "\r\n";
    std::mt19937 random(28);
    const std::string_view parts[] = {" ",        " ",        " ",        "|", "/", "\\",   "'",
                                      "\xC2\xA6", "\xC3\xA6", "\xC2\xAF", "a", "_", "\r\n", "\n"};
    std::string mixed;
    while (mixed.size() < 20000)
        mixed += parts[random() % std::size(parts)];
    std::string longLine;
    while (longLine.size() < 100000)
        longLine += parts[random() % (std::size(parts) - 2)];
    const NamedStyle& shadeArt = *FindNamedStyle("ShadeArt");
    for (const std::string& input : {shifted, apart + "\n", ends + ends + ends + shifted, mixed,
                                     longLine, longLine + "\n" + longLine}) {
        const CommandOutcome run = Style({"ShadeArt"}, input);
        EXPECT_TRUE(run.out == LibraryOnLines(shadeArt, input))
            << testing::PrintToString(input.substr(0, 60));
    }
}

TEST(StyleCommand, TransformsGiveWhatTheLibraryGivesOnLongLinesAndAnyBytes)
{
    // Characters beyond U+FFFF side by side and at line starts, invalid UTF-8, CRs alone and
    // before LFs, empty lines, and lines longer than the pieces the command takes at once.
    const std::string pair = "\xF0\x9F\x98\x80";
    const std::string mixed =
        "a" + pair + pair + "\xE2\x82\xFF(/\\)\xC2\xAB_,,'`\xC2\xAF\xC2\xB4\r" + pair;
    std::string longLine;
    while (longLine.size() < 100000)
        longLine += mixed + "x\xED\xA0\x80 ";
    const std::string inputs[] = {
        pair + "b\r\n" + mixed + "\n\n\r\r\n" + pair + "\n",
        longLine + "\n" + pair + longLine + "\r\n\n" + longLine,
        "\r" + mixed + "\r",
    };
    for (const NamedStyle& style : NamedStyles()) {
        if (!style.steps.empty())
            continue;
        for (const std::string& input : inputs) {
            const CommandOutcome run = Style({style.name}, input);
            EXPECT_TRUE(run.out == LibraryOnLines(style, input))
                << style.name << " on " << testing::PrintToString(input.substr(0, 40));
        }
    }
}

TEST(StyleCommand, LinesGoOutAsTheyComeAndAReadErrorIsReported)
{
    // An input that has one line at hand, then fails: the line is out before the read that fails,
    // from a substitution style and from a line transform alike.
    const struct {
        std::string_view name;
        std::string output;
    } cases[] = {
        {"BarsToBrokenBars",
         "a\xC2\xA6"
         "b\n"},
        {"IndentLines", " a|b\n"},
    };
    for (const auto& c : cases) {
        FailingInput input("a|b\n");
        std::istream in(&input);
        std::ostringstream out, err;
        const std::string_view args[] = {c.name};
        EXPECT_EQ(RunStyleCommand(args, {in, out, err}), 1) << c.name;
        EXPECT_EQ(out.str(), c.output);
        EXPECT_EQ(err.str(), "velkor-text style: cannot read the input: " +
                                 std::error_code(EIO, std::generic_category()).message() + "\n");
    }
    // A transform that needs all of the input writes nothing of it.
    FailingInput whole("ab\ncd\n");
    std::istream wholeIn(&whole);
    std::ostringstream wholeOut, wholeErr;
    const std::string_view reverse[] = {"UpsideDownText"};
    EXPECT_EQ(RunStyleCommand(reverse, {wholeIn, wholeOut, wholeErr}), 1);
    EXPECT_EQ(wholeOut.str(), "");
    EXPECT_NE(wholeErr.str().find("cannot read the input"), std::string::npos);
}

TEST(StyleCommand, AnOutputThatFailsIsReported)
{
    std::istringstream in("a|b\n");
    std::ostringstream out, err;
    out.setstate(std::ios::badbit);
    const std::string_view args[] = {"ShadeArt"};
    EXPECT_EQ(RunStyleCommand(args, {in, out, err}), 1);
    EXPECT_EQ(err.str(), "velkor-text style: cannot write the output\n");
}

TEST(StyleCommand, ListSaysWhatEachDoesOnAnExampleThatTheCommandBearsOut)
{
    const CommandOutcome list = Style({"--list"});
    std::istringstream lines(list.out);
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        // "Name", blanks to one column, "what it does: example → result".
        const std::size_t nameEnd = line.find(' ');
        const std::string name = line.substr(0, nameEnd);
        EXPECT_EQ(line.find_first_not_of(' ', nameEnd), 27u) << line;
        const std::size_t colon = line.find(": ");
        const std::size_t arrow = line.find(" \u2192 ", colon);
        ASSERT_NE(colon, std::string::npos) << line;
        ASSERT_NE(arrow, std::string::npos) << line;
        const std::string example = line.substr(colon + 2, arrow - colon - 2);
        const std::string result = line.substr(arrow + std::string(" \u2192 ").size());
        EXPECT_NE(example, result) << line;
        EXPECT_EQ(Style({name}, example).out, result) << line;
    }
    EXPECT_EQ(count, NamedStyles().size());
    EXPECT_NE(list.out.find("\nMirrorText                 reverses each line and mirrors brackets: "
                            "(ab> \u2192 <ba)\n"),
              std::string::npos);
}

TEST(StyleCommand, HelpSaysHowToUseIt)
{
    const CommandOutcome run = Style({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("Usage: velkor-text style NAME\n")) << run.out;
    EXPECT_EQ(run.err, "");
    // As for every command and the program: --help wins, whatever else is there.
    for (const std::vector<std::string_view>& args :
         {std::vector<std::string_view>{"--help", "x"}, {"ShadeArt", "-h"}, {"--list", "--help"}})
        EXPECT_EQ(Style(args).out, run.out) << args[0];
    EXPECT_EQ(Style({"--", "--help"}).err,
              "velkor-text style: unknown style \"--help\" (see velkor-text style --list)\n");
}

}  // namespace
}  // namespace velkor
