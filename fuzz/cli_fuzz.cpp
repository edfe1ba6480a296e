// velkor-text as main() runs it, with random arguments and standard input, and an output or an
// input that fails part-way.
//
// Input: one byte of switches (1: the output fails, 2: the input fails), one byte giving after how
// many bytes (times 64) it fails, then the arguments separated by NUL bytes, two NUL bytes, and
// what standard input holds.
//
// Whatever happens: nothing escapes as an exception, the status is 0, 1 or 2, a failing status
// comes with a message, every message is a line of printable text, a status of 0 means all the
// output was written and all the input read and that what was written is valid UTF-8, and no
// line break in the output has a colour of its own.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ios>
#include <istream>
#include <ostream>
#include <span>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "base/encoding.h"
#include "cli/fade_command.h"
#include "cli/style_command.h"
#include "cli/subcommands.h"
#include "fuzz/fuzz_input.h"

namespace velkor::fuzz {
namespace {

constexpr Subcommand kSubcommands[] = {
    {"fade", "fade text", RunFadeCommand},
    {"style", "restyle text", RunStyleCommand},
};

// An output that takes limit bytes and refuses the rest, as a full disk does.
class FailingOutput : public std::streambuf {
public:
    explicit FailingOutput(std::size_t limit) : limit_(limit) {}
    const std::string& Written() const { return written_; }
    bool Refused() const { return refused_; }

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char byte = traits_type::to_char_type(c);
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* data, std::streamsize count) override
    {
        const std::size_t wanted = static_cast<std::size_t>(count);
        const std::size_t taken = std::min(wanted, limit_ - written_.size());
        written_.append(data, taken);
        refused_ = refused_ || taken < wanted;
        return static_cast<std::streamsize>(taken);
    }

private:
    std::size_t limit_;
    std::string written_;
    bool refused_ = false;
};

// An input that gives limit bytes and then fails as a read error does in the standard library's
// file streams: by throwing from underflow.
class FailingInput : public std::streambuf {
public:
    FailingInput(std::string_view bytes, std::size_t limit)
        : bytes_(bytes.substr(0, limit)), fails_(limit < bytes.size())
    {
        char* begin = bytes_.data();
        setg(begin, begin, begin + bytes_.size());
    }
    bool Failed() const { return failed_; }

protected:
    int_type underflow() override
    {
        if (!fails_)
            return traits_type::eof();
        failed_ = true;
        throw std::ios_base::failure("read error");
    }

private:
    std::string bytes_;
    bool fails_;
    bool failed_ = false;
};

// Whether messages are lines of printable text, each ending in LF (--fit has one for a line).
bool LinesOfText(std::string_view messages)
{
    if (messages.empty() || messages.back() != '\n')
        return false;
    for (const char c : messages)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == '\x7F')
            return false;
    return messages.find("\n\n") == std::string_view::npos && !messages.starts_with('\n');
}

// Whether text ends with "ESC[38;2;" or "ESC[38;5;" + digits and semicolons + "m", a terminal
// colour.
bool EndsWithAnsiColor(std::string_view text)
{
    constexpr std::size_t kIntroducer = 7;
    const std::size_t escape = text.rfind('\x1b');
    if (escape == std::string_view::npos || !text.ends_with('m'))
        return false;
    const std::string_view colour = text.substr(escape, text.size() - 1 - escape);
    return (colour.starts_with("\x1b[38;2;") || colour.starts_with("\x1b[38;5;")) &&
           colour.find_first_not_of("0123456789;", kIntroducer) == std::string_view::npos;
}

// Whether text ends with an IRC colour code, Ctrl-C and two digits, or with "&#" and six hex
// digits.
bool EndsWithIrcOrHexColor(std::string_view text)
{
    const auto endsWith = [&](std::string_view open, std::size_t digits, std::string_view allowed) {
        return text.size() >= open.size() + digits &&
               text.substr(text.size() - digits - open.size()).starts_with(open) &&
               text.substr(text.size() - digits).find_first_not_of(allowed) ==
                   std::string_view::npos;
    };
    return endsWith("\x03", 2, "0123456789") || endsWith("&#", 6, "0123456789ABCDEF");
}

// Whether text ends with the colour markup of a character: a chat HTML colour tag (and a wavy tag
// after it), a terminal colour, a BBCode, IRC, MiniMessage or ampersand-hex colour.
bool EndsWithColor(std::string_view text, bool wavy)
{
    constexpr std::size_t kDigits = 6;
    const auto endsWithTag = [](std::string_view before, std::string_view open, char close) {
        return before.size() >= open.size() + kDigits + 1 && before.back() == close &&
               before.substr(before.size() - open.size() - kDigits - 1).starts_with(open);
    };
    // With --wavy, chat HTML's wavy tag follows its colour tag; else "<sup>" is text.
    for (const std::string_view tag : {"<sup>", "</sup>", "<sub>", "</sub>"})
        if (wavy && text.ends_with(tag) &&
            endsWithTag(text.substr(0, text.size() - tag.size()), "<Font Color=#", '>'))
            return true;
    return endsWithTag(text, "<Font Color=#", '>') || endsWithTag(text, "[color=#", ']') ||
           endsWithTag(text, "<#", '>') || EndsWithAnsiColor(text) || EndsWithIrcOrHexColor(text);
}

// A line break never gets a colour of its own.
bool ColoredLineBreak(std::string_view output, bool wavy)
{
    for (std::size_t lf = output.find('\n'); lf != std::string_view::npos;
         lf = output.find('\n', lf + 1))
        if (EndsWithColor(output.substr(0, lf), wavy))
            return true;
    return false;
}

bool ValidUtf8(std::string_view bytes) { return TextToUtf8(Utf8ToText(bytes)) == bytes; }

}  // namespace
}  // namespace velkor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velkor;
    using namespace velkor::fuzz;
    if (size < 2)
        return 0;
    const bool outputFails = (data[0] & 1) != 0;
    const bool inputFails = (data[0] & 2) != 0;
    const std::size_t limit = std::size_t{data[1]} * 64;
    const std::string_view rest = AsBytes(data + 2, size - 2);
    const std::size_t end = rest.find(std::string_view("\0\0", 2));
    const std::string_view argBytes = rest.substr(0, end);
    const std::string_view input = end == std::string_view::npos ? "" : rest.substr(end + 2);
    std::vector<std::string_view> args;
    if (!argBytes.empty())
        args = Parts(argBytes, 64, '\0');

    FailingInput inBuffer(input, inputFails ? limit : input.size());
    FailingOutput outBuffer(outputFails ? limit : std::string::npos);
    std::istream in(&inBuffer);
    std::ostream out(&outBuffer);
    std::ostringstream err;
    const int status = RunSubcommand("velkor-text", kSubcommands, args, {in, out, err});

    FUZZ_CHECK(status == kExitOk || status == kExitFailure || status == kExitUsage);
    FUZZ_CHECK(err.str().empty() || LinesOfText(err.str()));
    FUZZ_CHECK(status == kExitOk || !err.str().empty());
    if (outBuffer.Refused() || inBuffer.Failed())
        FUZZ_CHECK(status == kExitFailure);
    const bool wavy = std::ranges::find(args, std::string_view("--wavy")) != args.end();
    FUZZ_CHECK(!ColoredLineBreak(outBuffer.Written(), wavy));
    if (status == kExitOk)
        FUZZ_CHECK(ValidUtf8(outBuffer.Written()));
    return 0;
}
