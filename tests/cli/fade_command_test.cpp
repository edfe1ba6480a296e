#include "cli/fade_command.h"

#include <gtest/gtest.h>

#include "base/encoding.h"
#include "fade/fades.h"
#include "tests/cli/command_outcome.h"
#include "tests/cli/failing_input.h"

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
         "unknown format \"xml\": expected html, ansi, ansi256, bbcode, irc, minimessage or "
         "legacy-hex"},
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
        // What the user typed is shown, but nothing in it breaks the line or steers a terminal.
        {{"--colors", "FF0000,\x1b[31m"},
         "bad colour \"\\x1B[31m\" in --colors: expected six hex digits RRGGBB, with an optional "
         "leading #"},
        {{"--colors", "FF0000,00FF00", "--format", "a\nb"},
         "unknown format \"a\\nb\": expected html, ansi, ansi256, bbcode, irc, minimessage or "
         "legacy-hex"},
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

TEST(FadeCommand, HelpExplainsAndSucceeds)
{
    const CommandOutcome run = Fade({"--colors", "bad", "--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("Usage: velkor-text fade [--wavy]")) << run.out;
    // Every format on a line of its own under "Formats:".
    const std::size_t formats = run.out.find("\nFormats:\n");
    ASSERT_NE(formats, std::string::npos);
    for (const std::string_view name :
         {"html", "ansi", "ansi256", "bbcode", "irc", "minimessage", "legacy-hex"})
        EXPECT_NE(run.out.find("\n  " + std::string(name) + "  ", formats), std::string::npos)
            << name;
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

}  // namespace
}  // namespace velkor
