#include "cli/style_command.h"

#include <istream>
#include <iterator>
#include <ostream>
#include <string>

#include "base/encoding.h"
#include "text/named_styles.h"

namespace velkor {
namespace {

constexpr std::string_view kCommand = "velkor-text style";

constexpr std::string_view kHelp =
    "Usage: velkor-text style NAME\n"
    "       velkor-text style --list\n"
    "\n"
    "Restyles standard input (UTF-8) with the style or transform NAME and writes the result to\n"
    "standard output. Line ends may be LF or CR LF; the output's are LF, and a final line end of\n"
    "the input stays at the end. --list shows the names.\n"
    "A wrong command line exits with status 2.\n";

// LF and CR LF become CR LF; a CR alone stays as it is.
Text WithCrLf(TextView text)
{
    Text out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            out += u'\r';
        out += text[i];
    }
    return out;
}

// UTF-8 with every CR LF written as LF.
std::string WithLf(TextView text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t begin = 0;;) {
        const size_t crLf = text.find(u"\r\n", begin);
        AppendUtf8(out, text.substr(begin, crLf - begin));
        if (crLf == TextView::npos)
            return out;
        out += '\n';
        begin = crLf + 2;
    }
}

int UsageError(std::ostream& err, std::string_view problem)
{
    err << kCommand << ": " << problem << " (see " << kCommand << " --list)\n";
    return kExitUsage;
}

int Written(CommandStreams streams)
{
    if (streams.out.flush())
        return kExitOk;
    streams.err << kCommand << ": cannot write the output\n";
    return kExitFailure;
}

int Restyle(const NamedStyle& style, CommandStreams streams)
{
    const std::string input{std::istreambuf_iterator<char>(streams.in), {}};
    if (streams.in.bad()) {
        streams.err << kCommand << ": cannot read the input\n";
        return kExitFailure;
    }
    constexpr TextView kLineEnd = u"\r\n";
    Text text = WithCrLf(Utf8ToText(input));
    const bool finalLineEnd = text.ends_with(kLineEnd);
    if (finalLineEnd)
        text.resize(text.size() - kLineEnd.size());
    Text result = style.run(text);
    if (finalLineEnd)
        result += kLineEnd;
    streams.out << WithLf(result);
    return Written(streams);
}

}  // namespace

int RunStyleCommand(std::span<const std::string_view> args, CommandStreams streams)
{
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        streams.out << kHelp;
        return Written(streams);
    }
    if (args.size() == 1 && args[0] == "--list") {
        for (const NamedStyle& style : NamedStyles())
            streams.out << style.name << '\n';
        return Written(streams);
    }
    if (args.empty())
        return UsageError(streams.err, "no style named: give NAME");
    if (args.size() > 1)
        return UsageError(streams.err, "give one NAME or --list, not " +
                                           std::to_string(args.size()) + " arguments");
    const NamedStyle* style = FindNamedStyle(args[0]);
    if (style == nullptr)
        return UsageError(streams.err, "unknown style \"" + std::string(args[0]) + "\"");
    return Restyle(*style, streams);
}

}  // namespace velkor
