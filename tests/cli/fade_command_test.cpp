#include "cli/fade_command.h"

#include <gtest/gtest.h>

#include "base/encoding.h"
#include "fade/fades.h"
#include "tests/cli/command_outcome.h"
#include "tests/cli/failing_input.h"

#include <algorithm>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace velkor {
namespace {

CommandOutcome Fade(std::vector<std::string_view> args, const std::string& input = "")
{
    return RunCommand(RunFadeCommand, std::move(args), input);
}

TEST(FadeCommand, WrongCommandLinesSayWhatIsWrongAndExitWithTwo)
{
    struct Case {
        std::vector<std::string_view> args;
        std::string message;
    };
    const Case cases[] = {
        {{"x"}, "--colors is required: give 2, 3, 4, 5 or 10 colours as RRGGBB,RRGGBB,..."},
        {{"--", "--colors", "FF0000,0000FF"},
         "--colors is required: give 2, 3, 4, 5 or 10 colours as RRGGBB,RRGGBB,..."},
        {{"--colors"}, "--colors needs a value (see velkor-text fade --help)"},
        {{"--colors", "FF0000"}, "--colors has 1 colour: expected 2, 3, 4, 5 or 10"},
        {{"--colors=1,2,3,4,5,6"},
         "bad colour \"1\" in --colors: expected six hex digits RRGGBB, with an optional leading "
         "#"},
        {{"--colors", "000000,000000,000000,000000,000000,000000"},
         "--colors has 6 colours: expected 2, 3, 4, 5 or 10"},
        {{"--colors", "FF0000,12345G"},
         "bad colour \"12345G\" in --colors: expected six hex digits RRGGBB, with an optional "
         "leading #"},
        {{"--colors", "FF0000,,00FF00"},
         "bad colour \"\" in --colors: expected six hex digits RRGGBB, with an optional leading #"},
        {{"--colors", "#FF00000,00FF00"},
         "bad colour \"#FF00000\" in --colors: expected six hex digits RRGGBB, with an optional "
         "leading #"},
        {{"--colors", "FF0000,00FF00", "--format", "xml"},
         "unknown format \"xml\": expected html, ansi, ansi256, bbcode, irc, irc16, minimessage, "
         "minimessage-gradient or legacy-hex"},
        {{"--colors", "FF0000,00FF00", "--format"},
         "--format needs a value (see velkor-text fade --help)"},
        {{"--colors", "FF0000,00FF00", "--bold", "x"},
         "unknown option \"--bold\" (see velkor-text fade --help)"},
        {{"--wavy", "--format=ansi", "--colors", "FF0000,00FF00"},
         "--wavy belongs to --format html, not --format ansi"},
        {{"--colors", "FF0000,00FF00", "--format", "irc", "--wavy"},
         "--wavy belongs to --format html, not --format irc"},
        {{"--wavy=yes", "--colors", "FF0000,00FF00"},
         "unknown option \"--wavy=yes\" (see velkor-text fade --help)"},
        {{"--wavy", "--format", "minimessage-gradient", "--colors", "FF0000,00FF00"},
         "--wavy belongs to --format html, not --format minimessage-gradient"},
        // An option is given once; a second one would leave the first to doubt.
        {{"--colors", "FF0000,00FF00", "--colors=0000FF,00FF00"},
         "--colors is given twice: give it once (see velkor-text fade --help)"},
        {{"--colors", "FF0000,00FF00", "--compact", "--compact"},
         "--compact is given twice: give it once (see velkor-text fade --help)"},
        {{"--format=irc", "--colors", "FF0000,00FF00", "--format", "irc"},
         "--format is given twice: give it once (see velkor-text fade --help)"},
        {{"--colors", "FF0000,00FF00", "--fit"},
         "--fit needs a value (see velkor-text fade --help)"},
        {{"--colors", "FF0000,00FF00", "--fit", "0"},
         "--fit takes a whole number of at least 1, not \"0\""},
        {{"--colors", "FF0000,00FF00", "--fit=-5"},
         "--fit takes a whole number of at least 1, not \"-5\""},
        {{"--colors", "FF0000,00FF00", "--fit", "25x"},
         "--fit takes a whole number of at least 1, not \"25x\""},
        {{"--colors", "FF0000,00FF00", "--fit", "99999999999999999999999"},
         "--fit takes a whole number of at least 1, not \"99999999999999999999999\""},
        // What the user typed is shown, but nothing in it breaks the line or steers a terminal.
        {{"--colors", "FF0000,\x1b[31m"},
         "bad colour \"\\x1B[31m\" in --colors: expected six hex digits RRGGBB, with an optional "
         "leading #"},
        {{"--colors", "FF0000,00FF00", "--format", "a\nb"},
         "unknown format \"a\\nb\": expected html, ansi, ansi256, bbcode, irc, irc16, minimessage, "
         "minimessage-gradient or legacy-hex"},
        {{"--colors", "FF0000,00FF00", "--x\r\xC2\x9B"},
         "unknown option \"--x\\r\\xC2\\x9B\" (see velkor-text fade --help)"},
    };
    for (const auto& c : cases) {
        const CommandOutcome run = Fade(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.err, "velkor-text fade: " + c.message + "\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST(FadeCommand, AnOverLongArgumentIsShownCutInItsMessage)
{
    EXPECT_EQ(
        Fade({"--colors", "FF0000," + std::string(100'000, 'F')}).err,
        "velkor-text fade: bad colour \"" + std::string(40, 'F') +
            "...\" in --colors: expected six hex digits RRGGBB, with an optional leading #\n");
    const std::string option = "--" + std::string(100'000, 'x');
    EXPECT_EQ(Fade({"--colors", "FF0000,00FF00", option}).err,
              "velkor-text fade: unknown option \"--" + std::string(38, 'x') +
                  "...\" (see velkor-text fade --help)\n");
}

TEST(FadeCommand, HelpExplainsAndSucceeds)
{
    const CommandOutcome run = Fade({"--colors", "bad", "--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("Usage: velkor-text fade [--wavy]")) << run.out;
    // Every format on a line of its own under "Formats:".
    const std::size_t formats = run.out.find("\nFormats:\n");
    ASSERT_NE(formats, std::string::npos);
    for (const std::string_view name : {"html", "ansi", "ansi256", "bbcode", "irc", "irc16",
                                        "minimessage", "minimessage-gradient", "legacy-hex"})
        EXPECT_NE(run.out.find("\n  " + std::string(name) + "  ", formats), std::string::npos)
            << name;
    for (const std::string_view option : {"--exact-ends", "--compact", "--fit N"})
        EXPECT_NE(run.out.find("\n  " + std::string(option) + "  "), std::string::npos) << option;
    EXPECT_EQ(run.err, "");
}

TEST(FadeCommand, TextArgumentsAreJoinedAndFadedAsOneLine)
{
    const CommandOutcome run = Fade({"--colors", "ff0000,#00FF00,0000ff", "He", "llo"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "<Font Color=#AA5500>H<Font Color=#55AA00>e<Font Color=#00FF00> "
              "<Font Color=#00AA55>l<Font Color=#0055AA>l<Font Color=#0000FF>o\n");
    // After "--" everything is text, even what looks like an option.
    EXPECT_EQ(Fade({"--colors", "000000,000000", "--", "--wavy", "-"}).out.size(), 8u * 21 + 1);
}

TEST(FadeCommand, ALineFeedInTheTextEndsALineAsInStandardInput)
{
    const std::vector<std::string_view> colors = {"--colors", "FF0000,0000FF"};
    auto withText = [&](std::vector<std::string_view> words) {
        std::vector<std::string_view> args = colors;
        args.insert(args.end(), words.begin(), words.end());
        return Fade(args);
    };
    const struct {
        std::vector<std::string_view> words;
        std::string asInput;
    } cases[] = {
        {{"ab\ncd", "e"}, "ab\ncd e"},
        {{"ab\r\ncd"}, "ab\ncd"},
        {{"ab\n"}, "ab"},  // a line feed at the end adds no empty line
        {{"\n\nab"}, "\n\nab"},
        {{"a\rb"}, "a\rb"},  // a CR alone is a character of its line
    };
    for (const auto& c : cases) {
        const CommandOutcome run = withText(c.words);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, Fade(colors, c.asInput).out) << testing::PrintToString(c.words);
    }
    EXPECT_EQ(withText({"ab\ncd"}).out,
              "<Font Color=#800080>a<Font Color=#0000FF>b\n"
              "<Font Color=#800080>c<Font Color=#0000FF>d\n");
    EXPECT_EQ(withText({""}).out, "\n");  // an empty TEXT is one empty line
}

TEST(FadeCommand, WritesTheBytesOfTheLibrarysChatHtml)
{
    std::string longLine;
    for (int k = 0; k < 300; ++k)  // pairs and three-byte characters across the runs of 256
        longLine += k % 7 == 0 ? "\xF0\x9F\x8E\xA8" : k % 5 == 0 ? "\xE6\xBC\xA2" : "a";
    const std::string lines[] = {
        "Hello, world",
        "caf\xC3\xA9 na\xC3\xAFve \xE6\xBC\xA2\xE5\xAD\x97 \xF0\x9F\x98\x80\xF0\x9F\x8E\xA8!",
        "\xF0\x9F\x98\x80",
        "x\xF0\x9F\x98\x80y\xF4\x8F\xBF\xBF",
        std::string("a\0b", 3),
        "<b>&amp;</b>",
        // Bytes that are not UTF-8 come out as decoding them makes them.
        "\x80x\xC3(\xE2\x82\xFF",
        "\xC0\x80 \xED\xA0\x80\xED\xB8\x80 \xF4\x90\x80\x80 \xEF\xBF\xBD",
        longLine,
        "",
    };
    const std::vector<RgbColor> colors = {
        {255, 0, 0}, {0, 255, 0},  {0, 0, 255}, {255, 255, 0},  {0, 255, 255},
        {0, 0, 0},   {9, 99, 199}, {1, 2, 3},   {200, 100, 50}, {255, 255, 255}};
    const std::string colorArgs[] = {"FF0000,00FF00", "FF0000,00FF00,0000FF",
                                     "FF0000,00FF00,0000FF,FFFF00",
                                     "FF0000,00FF00,0000FF,FFFF00,00FFFF",
                                     "FF0000,00FF00,0000FF,FFFF00,00FFFF,000000,0963C7,010203,"
                                     "C86432,FFFFFF"};
    for (std::size_t s = 0; s < std::size(kFadeFamily); ++s) {
        const FadeShape& shape = kFadeFamily[s];
        for (const bool wavy : {false, true}) {
            std::string input, expected;
            for (const std::string& line : lines) {
                input += line + "\n";
                expected +=
                    TextToUtf8(FadeToChatHtml(shape, std::span(colors).first(shape.colorCount),
                                              Utf8ToText(line), wavy)) +
                    "\n";
            }
            std::vector<std::string_view> args = {"--colors", colorArgs[s]};
            if (wavy)
                args.push_back("--wavy");
            const CommandOutcome run = Fade(args, input);
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.out, expected) << colorArgs[s] << (wavy ? " wavy" : "");
        }
    }
}

TEST(FadeCommand, AReadErrorIsReportedAfterTheLinesFadedBeforeIt)
{
    FailingInput input("ab\ncd");  // the line cut off by the error is not faded
    std::istream in(&input);
    std::ostringstream out, err;
    const std::string_view args[] = {"--colors", "FF0000,0000FF"};
    EXPECT_EQ(RunFadeCommand(args, {in, out, err}), 1);
    EXPECT_EQ(out.str(), "<Font Color=#800080>a<Font Color=#0000FF>b\n");
    EXPECT_EQ(err.str(), "velkor-text fade: cannot read the input: " +
                             std::error_code(EIO, std::generic_category()).message() + "\n");
}

TEST(FadeCommand, EveryInputLineIsFadedOnItsOwn)
{
    // LF and CR LF end lines; the wavy cycle starts again on every line; a last line without an
    // end is faded too; UTF-8 comes back as it went in, one tag to a character.
    const CommandOutcome lines =
        Fade({"--wavy", "--colors", "FF0000,0000FF"}, "ab\r\n\n\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(lines.status, 0);
    EXPECT_EQ(lines.out,
              "<Font Color=#800080><sup>a<Font Color=#0000FF></sup>b\n"
              "\n"
              "<Font Color=#800080><sup>\xC3\xA9<Font Color=#0000FF></sup>\xF0\x9F\x98\x80\n");
}

TEST(FadeCommand, EveryFormatWritesTheColoursOfTheFade)
{
    // The colours AA5500 55AA00 00FF00 008080 0000FF 8080FF FFFFFF, or the nearest of a palette:
    // terminal codes 130 70 46 30 21 105 231, IRC codes 41 43 56 34 60 84 0 (white, the first of
    // the two whites).
    const std::vector<std::string_view> colors = {"--colors", "FF0000,00FF00,0000FF,FFFFFF"};
    auto with = [&](std::string_view format) {
        std::vector<std::string_view> args = colors;
        args.push_back("--format");
        args.push_back(format);
        args.push_back("abcdefg");
        return Fade(args).out;
    };
    EXPECT_EQ(with("html"),
              "<Font Color=#AA5500>a<Font Color=#55AA00>b<Font Color=#00FF00>c"
              "<Font Color=#008080>d<Font Color=#0000FF>e<Font Color=#8080FF>f"
              "<Font Color=#FFFFFF>g\n");
    EXPECT_EQ(with("ansi"),
              "\x1b[38;2;170;85;0ma\x1b[38;2;85;170;0mb\x1b[38;2;0;255;0mc\x1b[38;2;0;128;128md"
              "\x1b[38;2;0;0;255me\x1b[38;2;128;128;255mf\x1b[38;2;255;255;255mg\x1b[0m\n");
    EXPECT_EQ(with("ansi256"),
              "\x1b[38;5;130ma\x1b[38;5;70mb\x1b[38;5;46mc\x1b[38;5;30md\x1b[38;5;21me"
              "\x1b[38;5;105mf\x1b[38;5;231mg\x1b[0m\n");
    EXPECT_EQ(with("bbcode"),
              "[color=#AA5500]a[/color][color=#55AA00]b[/color][color=#00FF00]c[/color]"
              "[color=#008080]d[/color][color=#0000FF]e[/color][color=#8080FF]f[/color]"
              "[color=#FFFFFF]g[/color]\n");
    EXPECT_EQ(with("irc"),
              "\x03"
              "41a\x03"
              "43b\x03"
              "56c\x03"
              "34d\x03"
              "60e\x03"
              "84f\x03"
              "00g\n");
    EXPECT_EQ(with("minimessage"),
              "<#aa5500>a<#55aa00>b<#00ff00>c<#008080>d<#0000ff>e<#8080ff>f<#ffffff>g\n");
    EXPECT_EQ(with("legacy-hex"),
              "&#AA5500a&#55AA00b&#00FF00c&#008080d&#0000FFe&#8080FFf&#FFFFFFg\n");
}

TEST(FadeCommand, TheCharactersOfTheTextStayThemselvesInEveryFormat)
{
    // Digits after an IRC code stay text (the code has two digits always); a character of several
    // bytes is whole; a backslash, which would escape the MiniMessage tag after it, is doubled.
    const std::vector<std::string_view> colors = {"--colors", "FF0000,0000FF"};
    auto with = [&](std::string_view format, std::string_view text) {
        std::vector<std::string_view> args = colors;
        args.push_back("--format");
        args.push_back(format);
        args.push_back(text);
        return Fade(args).out;
    };
    EXPECT_EQ(with("irc", "12"),
              "\x03"
              "381\x03"
              "602\n");
    EXPECT_EQ(with("legacy-hex", "\xC3\xA9\xF0\x9F\x98\x80"),
              "&#800080\xC3\xA9&#0000FF\xF0\x9F\x98\x80\n");
    EXPECT_EQ(with("minimessage", "a\\b"), "<#aa0055>a<#5500aa>\\\\<#0000ff>b\n");
    EXPECT_EQ(with("minimessage", "<b>"), "<#aa0055><<#5500aa>b<#0000ff>>\n");
}

// An output that keeps what is written to it and the size of every write of something.
class BlockRecorder final : public std::streambuf {
public:
    std::string text;
    std::vector<std::size_t> blocks;

protected:
    int overflow(int c) override
    {
        text += static_cast<char>(c);
        blocks.push_back(1);
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize count) override
    {
        text.append(s, static_cast<std::size_t>(count));
        if (count > 0)
            blocks.push_back(static_cast<std::size_t>(count));
        return count;
    }
};

// Fades input into a BlockRecorder and checks that the output went out in a few large blocks,
// none of them holding more than a couple of megabytes.
BlockRecorder FadeInBlocks(std::vector<std::string_view> args, const std::string& input)
{
    std::istringstream in(input);
    BlockRecorder recorder;
    std::ostream out(&recorder);
    std::ostringstream err;
    EXPECT_EQ(RunFadeCommand(args, {in, out, err}), 0);
    constexpr std::size_t kMegabyte = std::size_t{1} << 20;
    EXPECT_LE(recorder.blocks.size(), recorder.text.size() / kMegabyte + 1);
    for (const std::size_t block : recorder.blocks)
        EXPECT_LE(block, 2 * kMegabyte);
    return recorder;
}

TEST(FadeCommand, LongInputStreamsThroughInBlocks)
{
    // 3 MB of input in one line and in many: every character gets its tag, nothing is lost.
    const std::string line(3'000'000, 'x');
    const BlockRecorder one = FadeInBlocks({"--colors", "000000,FFFFFF"}, line);
    EXPECT_EQ(one.text.size(), line.size() * 21 + 1);
    EXPECT_TRUE(one.text.ends_with("<Font Color=#FFFFFF>x\n"));
    std::string many;
    for (int k = 0; k < 40'000; ++k)
        many += std::string(80, static_cast<char>('a' + k % 26)) + "\n";
    const BlockRecorder lines = FadeInBlocks({"--colors", "000000,FFFFFF,000000"}, many);
    EXPECT_EQ(lines.text.size(), 40'000u * (80 * 21 + 1));
}

TEST(FadeCommand, AnOutputThatFailsIsReported)
{
    std::istringstream in("abc\n");
    std::ostringstream out, err;
    out.setstate(std::ios::badbit);
    const std::string_view args[] = {"--colors", "000000,FFFFFF"};
    EXPECT_EQ(RunFadeCommand(args, {in, out, err}), 1);
    EXPECT_EQ(err.str(), "velkor-text fade: cannot write the output\n");
}

// The output of a fade of the lines of input with these options.
std::string FadeOut(std::vector<std::string_view> args, const std::string& input)
{
    const CommandOutcome run = Fade(std::move(args), input);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return run.out;
}

TEST(FadeCommand, ExactEndsPutTheFirstColourOnTheFirstCharacterAndTheLastOnTheLast)
{
    const std::vector<std::string_view> three = {"--exact-ends", "--colors",
                                                 "FF0000,00FF00,0000FF"};
    const struct {
        std::string input;
        std::string expected;
    } cases[] = {
        {"", ""},
        {"a", "<Font Color=#FF0000>a"},
        {"ab", "<Font Color=#FF0000>a<Font Color=#0000FF>b"},
        {"abc", "<Font Color=#FF0000>a<Font Color=#00FF00>b<Font Color=#0000FF>c"},
        // 127.5 rounds to the even 128.
        {"Hello",
         "<Font Color=#FF0000>H<Font Color=#808000>e<Font Color=#00FF00>l<Font Color=#008080>l"
         "<Font Color=#0000FF>o"},
        {"\xC3\xA9 \xF0\x9F\x98\x80",
         "<Font Color=#FF0000>\xC3\xA9<Font Color=#00FF00> <Font Color=#0000FF>\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FadeOut(three, c.input + "\n"), c.expected + "\n") << c.input;
    EXPECT_EQ(FadeOut({"--exact-ends", "--format", "ansi", "--colors", "102030,A0B0C0", "xy"}, ""),
              "\x1b[38;2;16;32;48mx\x1b[38;2;160;176;192my\x1b[0m\n");

    // With any number of colours, on lines of any length, and evenly: the colours given stand at
    // even steps, the first and the last at the ends.
    const std::string colorLists[] = {"010203,F0E0D0", "FF0000,00FF00,0000FF",
                                      "FF0000,00FF00,0000FF,FFFFFF",
                                      "FF0000,00FF00,0000FF,FFFFFF,000000",
                                      "FF0000,00FF00,0000FF,FFFFFF,000000,FFFF00,00FFFF,FF00FF,"
                                      "808080,123456"};
    for (const std::string& list : colorLists) {
        const std::size_t count = (list.size() + 1) / 7;
        for (const std::size_t length : {count, 2 * count - 1, 3 * count - 2, std::size_t{301}}) {
            const std::string html =
                FadeOut({"--exact-ends", "--format", "legacy-hex", "--colors", list},
                        std::string(length, 'x'));
            ASSERT_EQ(html.size(), length * 9 + 1);
            const std::size_t every = (length - 1) / (count - 1);
            if ((length - 1) % (count - 1) != 0)
                continue;
            for (std::size_t c = 0; c < count; ++c)
                EXPECT_EQ(html.substr(c * every * 9 + 2, 6), list.substr(c * 7, 6))
                    << list << ", " << length << " characters, colour " << c + 1;
        }
    }
}

TEST(FadeCommand, CompactLeavesTheCodesOfBlanksOutAndSharesTheCodesOfNeighbours)
{
    // " a b" from red to blue: the blanks get no code, a and b the colours 800080 and 0000FF.
    const struct {
        std::string_view format;
        std::string expected;
    } formats[] = {
        {"html", " <Font Color=#800080>a <Font Color=#0000FF>b"},
        {"ansi", " \x1b[38;2;128;0;128ma \x1b[38;2;0;0;255mb\x1b[0m"},
        {"ansi256", " \x1b[38;5;90ma \x1b[38;5;21mb\x1b[0m"},
        {"bbcode", " [color=#800080]a [/color][color=#0000FF]b[/color]"},
        {"irc",
         " \x03"
         "38a \x03"
         "60b"},
        {"irc16",
         " \x03"
         "06a \x03"
         "12b"},
        {"minimessage", " <#800080>a <#0000ff>b"},
        {"minimessage-gradient", "<gradient:#ff0000:#0000ff> a b</gradient>"},
        {"legacy-hex", " &#800080a &#0000FFb"},
    };
    for (const auto& f : formats) {
        const std::string lineEnd = f.format.starts_with("ansi") ? "\x1b[0m\n" : "\n";
        const std::string blanks = f.format == "minimessage-gradient"
                                       ? "<gradient:#ff0000:#0000ff> \t </gradient>"
                                       : " \t ";
        EXPECT_EQ(FadeOut({"--compact", "--format", f.format, "--colors", "FF0000,0000FF"},
                          "\n \t \n a b\n"),
                  lineEnd + blanks + lineEnd + f.expected + "\n")
            << f.format;
    }
    const struct {
        std::vector<std::string_view> args;
        std::string input;
        std::string expected;
    } cases[] = {
        // One code for a line of one colour, whatever its blanks.
        {{"--colors", "123456,123456"}, "ab  cd\n", "<Font Color=#123456>ab  cd\n"},
        {{"--format", "bbcode", "--colors", "123456,123456"},
         "a\tb\n",
         "[color=#123456]a\tb[/color]\n"},
        // Colours of one code of a palette share it.
        {{"--format", "irc16", "--colors", "FF0000,F00000"},
         "abc\n",
         "\x03"
         "04abc\n"},
        // The wavy tags stay on every character, blanks too.
        {{"--wavy", "--colors", "FF0000,0000FF"},
         "a b\n",
         "<Font Color=#AA0055><sup>a</sup> <Font Color=#0000FF><sub>b\n"},
        // A comma right after an IRC code would take the digit after it as a background colour.
        {{"--format", "irc", "--colors", "000000,000000"},
         ",1 a,1\n",
         "\x03"
         "01,\x03"
         "011 a,1\n"},
        // Text that shares a MiniMessage tag cannot open a tag of its own.
        {{"--format", "minimessage", "--colors", "000000,000000"},
         "<b>\\\n",
         "<#000000>\\<b>\\\\\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> args = c.args;
        args.push_back("--compact");
        EXPECT_EQ(FadeOut(args, c.input), c.expected) << c.input;
    }
}

TEST(FadeCommand, MiniMessageGradientIsOneTagOfTheColoursGiven)
{
    const struct {
        std::string_view colors;
        std::string input;
        std::string expected;
    } cases[] = {
        {"FF0000,0000FF", "", ""},
        {"FF0000,0000FF", "a", "<gradient:#ff0000:#0000ff>a</gradient>"},
        {"#Ab12Cd,000000,FFFFFF", "caf\xC3\xA9 \xF0\x9F\x98\x80",
         "<gradient:#ab12cd:#000000:#ffffff>caf\xC3\xA9 \xF0\x9F\x98\x80</gradient>"},
        // "<" and "\" are escaped as MiniMessage escapes them; ">" needs no escape.
        {"FF0000,0000FF", "<b>a\\</b>", "<gradient:#ff0000:#0000ff>\\<b>a\\\\\\</b></gradient>"},
        {"FF0000,FF8000,FFFF00,80FF00,00FF00,00FF80,00FFFF,0080FF,0000FF,8000FF", "x",
         "<gradient:#ff0000:#ff8000:#ffff00:#80ff00:#00ff00:#00ff80:#00ffff:#0080ff:#0000ff:"
         "#8000ff>x</gradient>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            FadeOut({"--format", "minimessage-gradient", "--colors", c.colors}, c.input + "\n"),
            c.expected + "\n")
            << c.input;
}

TEST(FadeCommand, Irc16WritesOnlyTheSixteenColoursEveryClientShows)
{
    // AA5500 55AA00 00FF00 008080 0000FF 8080FF FFFFFF: orange, green, light green, cyan, light
    // blue, light grey, white.
    EXPECT_EQ(FadeOut({"--format", "irc16", "--colors", "FF0000,00FF00,0000FF,FFFFFF"}, "abcdefg"),
              "\x03"
              "07a\x03"
              "03b\x03"
              "09c\x03"
              "10d\x03"
              "12e\x03"
              "15f\x03"
              "00g\n");
    std::string everyColor;
    for (int k = 0; k < 4096; ++k)
        everyColor += 'x';
    const std::string out = FadeOut({"--format", "irc16", "--colors",
                                     "FF0000,00FF00,0000FF,"
                                     "FFFFFF,000000,FFFF00,00FFFF,FF00FF,808080,123456"},
                                    everyColor);
    for (std::size_t at = 0; at + 3 < out.size(); at += 4)
        EXPECT_LE(std::stoi(out.substr(at + 1, 2)), 15) << at;
}

// The length of a line as --fit counts it: bytes, or UTF-8 characters.
std::size_t FitLength(std::string_view line, bool bytes)
{
    if (bytes)
        return line.size();
    return static_cast<std::size_t>(std::count_if(line.begin(), line.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

TEST(FadeCommand, FitWritesFewerLongerStepsOfColourUntilTheLineFits)
{
    const std::vector<std::string_view> colors = {"--colors", "FF0000,0000FF"};
    auto fit = [&](std::string_view limit, std::vector<std::string_view> more, std::string input) {
        std::vector<std::string_view> args = colors;
        args.push_back("--fit");
        args.push_back(limit);
        args.insert(args.end(), more.begin(), more.end());
        return Fade(args, input);
    };
    // What fits is written as it is, compact or not.
    EXPECT_EQ(fit("84", {}, "abcd\n").out, Fade(colors, "abcd").out);
    // Compact where the full fade is too long: the blank without a code.
    EXPECT_EQ(fit("85", {}, "ab cd\n").out,
              Fade({"--compact", "--colors", "FF0000,0000FF"}, "ab cd").out);
    // Then in steps: two steps of the colours of a fade of two characters, two characters each.
    EXPECT_EQ(fit("44", {}, "abcd\n").out, "<Font Color=#800080>ab<Font Color=#0000FF>cd\n");
    EXPECT_EQ(fit("47", {"--exact-ends"}, "abcdefg\n").out,
              "<Font Color=#FF0000>abcd<Font Color=#0000FF>efg\n");
    EXPECT_EQ(fit("19", {"--format", "legacy-hex"}, "ab\xC3\xA9\n").out,
              "&#800080ab&#0000FF\xC3\xA9\n");

    // Where one code is too long: the text alone and a warning, status 0.
    const CommandOutcome plain = fit("22", {}, "ab\nabcdef\n");
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.out, "<Font Color=#0000FF>ab\nabcdef\n");
    EXPECT_EQ(plain.err,
              "velkor-text fade: line 2: even one colour code makes it more than --fit "
              "22 characters; written without colours\n");
    const CommandOutcome gradient = fit("20", {"--format", "minimessage-gradient"}, "abc\n");
    EXPECT_EQ(gradient.out, "abc\n");
    EXPECT_NE(gradient.err, "");

    // A text longer than the limit alone: left out, an error, the other lines written, status 1.
    const CommandOutcome tooLong = fit("5", {"--format", "irc"}, "abcdef\n\xC3\xA9\xC3\xA9\nab\n");
    EXPECT_EQ(tooLong.status, 1);
    // irc counts bytes: the two characters of line 2 are four, and a code three more.
    EXPECT_EQ(tooLong.out,
              "\xC3\xA9\xC3\xA9\n\x03"
              "60ab\n");
    EXPECT_EQ(tooLong.err,
              "velkor-text fade: line 1: its text alone is 6 bytes, more than --fit 5; left out\n"
              "velkor-text fade: line 2: even one colour code makes it more than --fit 5 bytes; "
              "written without colours\n");
}

TEST(FadeCommand, TheCodesKeptForALineLengthWriteWhatTheCodeOfEachCharacterWrites)
{
    // Lines of one length with other characters, long enough for the writers that take many
    // characters at once, with characters of several bytes and with those MiniMessage escapes.
    // A --fit that every line meets writes each line character by character.
    const std::string ascii = "The quick brown fox jumps over the lazy dog, 0123456789 times!";
    std::string input = ascii + "\n" + std::string(ascii.rbegin(), ascii.rend()) + "\n";
    input += "caf\xC3\xA9 \xE6\xBC\xA2\xE5\xAD\x97 \xF0\x9F\x98\x80 " + ascii + "\n";
    input += "a\\b <tag> " + ascii + "\n" + ascii.substr(0, 17) + "\n";
    for (const std::string_view format :
         {"html", "ansi", "ansi256", "bbcode", "irc", "irc16", "minimessage", "legacy-hex"}) {
        const std::vector<std::string_view> args = {"--format", format, "--colors",
                                                    "FF0000,00FF00,0000FF"};
        std::vector<std::string_view> oneByOne = args;
        oneByOne.insert(oneByOne.end(), {"--fit", "100000"});
        EXPECT_EQ(Fade(args, input).out, Fade(oneByOne, input).out) << format;
    }
}

TEST(FadeCommand, MiniMessageEscapesWhereverInTheLineTheCharacterStands)
{
    // Lines of lengths about the blocks the escapes are looked for in, with a "\\" or a "<" at
    // each place: the gradient escapes each, and a tag before every character writes the line as
    // it does character by character (--fit).
    std::string input;
    std::string gradient;
    for (std::size_t length = 1; length <= 72; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            const char escaped = (length + at) % 2 == 0 ? '\\' : '<';
            std::string line(length, 'a');
            line[at] = escaped;
            input += line + "\n";
            gradient += "<gradient:#ff0000:#0000ff>" + line.substr(0, at) + '\\' + escaped +
                        line.substr(at + 1) + "</gradient>\n";
        }
    }
    EXPECT_EQ(FadeOut({"--format", "minimessage-gradient", "--colors", "FF0000,0000FF"}, input),
              gradient);
    EXPECT_EQ(FadeOut({"--format", "minimessage", "--colors", "FF0000,0000FF"}, input),
              FadeOut({"--format", "minimessage", "--colors", "FF0000,0000FF", "--fit", "100000"},
                      input));
}

TEST(FadeCommand, LinesOfEveryLengthAndCharacterSizeWriteWhatTheCodeOfEachCharacterWrites)
{
    // Lines of 1 to 140 characters in mixes of characters of 1 to 4 bytes, which take the 64
    // bytes that the vector writers read and write at a time at every place, and lines of the
    // most characters whose codes are kept and of more, one much longer than 64 bytes.
    const std::string sizes[] = {"a", "\xC3\xA9", "\xE6\xBC\xA2", "\xF0\x9F\x98\x80"};
    const std::vector<std::vector<int>> mixes = {
        {0}, {1}, {2}, {3}, {0, 1, 2, 3}, {3, 0, 0, 2, 1}, {0, 0, 0, 0, 0, 0, 0, 3}};
    auto lineOf = [&](const std::vector<int>& mix, std::size_t length) {
        std::string line;
        for (std::size_t k = 0; k < length; ++k)
            line += sizes[mix[k % mix.size()]];
        return line;
    };
    std::string input;
    for (std::size_t length = 1; length <= 140; ++length)
        for (const std::vector<int>& mix : mixes)
            input += lineOf(mix, length) + "\n";
    for (const std::size_t length : {255, 256, 257, 1000})
        for (const std::vector<int>& mix : mixes)
            input += lineOf(mix, length) + "\n";
    input += "\xC3\xA9\\<b>\n";  // escaped by MiniMessage
    // Colours of every code different, codes that differ in their last digits alone, and codes
    // all the same.
    for (const std::string_view colors : {"FF0000,00FF00,0000FF", "123456,1234FF", "123456,123456"})
        for (const std::string_view format :
             {"html", "ansi", "ansi256", "bbcode", "irc", "irc16", "minimessage", "legacy-hex"}) {
            const std::vector<std::string_view> args = {"--format", format, "--colors", colors};
            std::vector<std::string_view> oneByOne = args;
            oneByOne.insert(oneByOne.end(), {"--fit", "100000"});
            const std::string out = Fade(args, input).out;
            EXPECT_EQ(out, Fade(oneByOne, input).out) << format << " " << colors;
            EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 140 * 7 + 4 * 7 + 1) << format;
        }
}

TEST(FadeCommand, FitNeverWritesALineLongerThanItsLimit)
{
    std::string input;
    for (const std::string_view line :
         {"", " ", "a", "Hello, world", "  spaced   out  ",
          "caf\xC3\xA9 \xE6\xBC\xA2\xE5\xAD\x97 \xF0\x9F\x98\x80!", "a,1,2,3 \\<b> [x] &#1",
          "The quick brown fox jumps over "
          "the lazy dog, again and again and again."})
        input += std::string(line) + "\n";
    const struct {
        std::string_view format;
        bool bytes;
    } formats[] = {{"html", false},        {"ansi", true},
                   {"ansi256", true},      {"bbcode", false},
                   {"irc", true},          {"irc16", true},
                   {"minimessage", false}, {"minimessage-gradient", false},
                   {"legacy-hex", false}};
    for (const auto& f : formats) {
        for (const bool exactEnds : {false, true}) {
            for (std::size_t limit = 1; limit <= 400; limit += limit < 40 ? 1 : 17) {
                const std::string limitText = std::to_string(limit);
                std::vector<std::string_view> args = {"--format", f.format,
                                                      "--fit",    limitText,
                                                      "--colors", "FF0000,00FF00,0000FF,FFFFFF"};
                if (exactEnds)
                    args.push_back("--exact-ends");
                const CommandOutcome run = Fade(args, input);
                std::istringstream lines(run.out);
                std::size_t written = 0;
                for (std::string line; std::getline(lines, line); ++written) {
                    if (f.format.starts_with("ansi") && line.ends_with("\x1b[0m"))
                        line.resize(line.size() - 4);
                    EXPECT_LE(FitLength(line, f.bytes), limit) << f.format << " " << line;
                }
                // A line is left out only where its text alone is too long, with status 1.
                std::istringstream inputLines(input);
                std::size_t fitting = 0;
                for (std::string line; std::getline(inputLines, line);)
                    fitting += FitLength(line, f.bytes) <= limit;
                EXPECT_EQ(written, fitting) << f.format << " --fit " << limit;
                EXPECT_EQ(run.status, fitting == 8 ? 0 : 1) << f.format << " --fit " << limit;
            }
        }
    }
}

}  // namespace
}  // namespace velkor
