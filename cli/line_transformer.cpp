#include "cli/line_transformer.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/encoding.h"
#include "base/utf8_characters.h"
#include "cli/last_byte.h"
#include "cli/utf8_steps.h"
#include "text/transform_steps.h"

namespace velkor {
namespace {

// The most a transform passes on at once: a line of any length goes out in pieces of this size.
constexpr std::size_t kPieceBytes = std::size_t{32} << 10;

// UTF-8 on its way to the output, through the steps that a transform runs on its whole result
// (MirrorText, UpsideDownText) a piece at a time, or straight out when it runs none. Whole
// characters go in.
class Sink {
public:
    Sink(std::span<const TransformStep> steps, OutputBuffer& output) : output_(output)
    {
        if (steps.empty())
            return;
        std::vector<TextStep> textSteps;
        for (const TransformStep& step : steps)
            textSteps.push_back({Text(step.one), Text(step.other), step.swap});
        steps_.emplace(textSteps);
    }

    void Write(std::string_view bytes)
    {
        if (!steps_) {
            if (bytes.size() > OutputBuffer::kMaxReserve)
                return output_.Append(bytes);
            // Most writes are a line or less: copied in place, which costs less than the call.
            char* to = output_.Reserve(bytes.size());
            for (const char c : bytes)
                *to++ = c;
            output_.Commit(to);
            return;
        }
        while (held_.size() + bytes.size() > kPieceBytes) {
            if (held_.empty()) {  // a long line goes on in pieces, each of whole characters
                const std::size_t size = Utf8CharacterStart(bytes, kPieceBytes);
                held_.assign(bytes.substr(0, size));
                bytes.remove_prefix(size);
            }
            Pass(false);
        }
        held_.append(bytes);
    }

    // Runs the steps on what is held and writes the result; last says that nothing follows.
    void Pass(bool last)
    {
        if (steps_)
            output_.Append(steps_->Run(held_, last));
        held_.clear();
    }

private:
    OutputBuffer& output_;
    std::optional<Utf8Steps> steps_;
    std::string held_;
};

// Writes lines of valid UTF-8 as a transform changes them, each on its own: a whole line, or a
// piece of one, which begins the line where atLineStart says so.
class LineWriter {
public:
    explicit LineWriter(Sink& sink) : sink_(sink) {}

    void Keep(std::string_view line, bool) { sink_.Write(line); }

    void Indent(std::string_view line, bool atLineStart)
    {
        if (atLineStart)
            sink_.Write(" ");
        sink_.Write(line);
    }

    // Takes the first 16-bit character off: of a character beyond U+FFFF, whose 16-bit form is a
    // surrogate pair, that leaves the second half alone, which goes out as U+FFFD.
    void Unindent(std::string_view line, bool atLineStart)
    {
        if (!atLineStart)
            return sink_.Write(line);
        if (line.empty())
            return;
        const std::size_t size = Utf8SequenceSize(static_cast<unsigned char>(line[0]));
        if (size == 4)
            sink_.Write(kReplacementUtf8);
        sink_.Write(line.substr(size));
    }

    // Writes every 16-bit character twice: a surrogate pair becomes high, high, low, low, of which
    // only the middle two make a pair again, so a character beyond U+FFFF goes out between two
    // U+FFFD.
    void Double(std::string_view line, bool)
    {
        bytes_.clear();
        for (std::size_t i = 0; i < line.size();) {
            const std::string_view character =
                line.substr(i, Utf8SequenceSize(static_cast<unsigned char>(line[i])));
            i += character.size();
            if (character.size() == 4)
                bytes_.append(kReplacementUtf8).append(character).append(kReplacementUtf8);
            else
                bytes_.append(character).append(character);
            WriteWhenFull();
        }
        sink_.Write(bytes_);
    }

    // Writes the 16-bit characters in reverse order, as ReverseText does, straight from the bytes:
    // a surrogate pair comes apart into its low half, which alone goes out as U+FFFD, and its high
    // half, which makes a pair with the low half of a character beyond U+FFFF in front of it, if
    // one is there, and else goes out as U+FFFD too. Only a whole line.
    void Reverse(std::string_view line, bool)
    {
        bytes_.clear();
        char16_t high = 0;  // the high half waiting for what comes after it
        for (std::size_t end = line.size(); end > 0;) {
            const std::size_t begin = Utf8CharacterStart(line, end - 1);
            AppendInReverse(line.substr(begin, end - begin), high);
            end = begin;
            WriteWhenFull();
        }
        if (high != 0)
            bytes_.append(kReplacementUtf8);
        sink_.Write(bytes_);
    }

private:
    static constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";  // U+FFFD

    // Writes what is gathered once it makes a piece, so that a long line takes no more.
    void WriteWhenFull()
    {
        if (bytes_.size() >= kPieceBytes) {
            sink_.Write(bytes_);
            bytes_.clear();
        }
    }

    // Appends what the 16-bit form of a character gives in reverse order, after the high half of
    // a pair that waits before it, and leaves the high half that waits after it.
    void AppendInReverse(std::string_view character, char16_t& high)
    {
        if (character.size() < 4) {  // one 16-bit character
            if (high != 0)
                bytes_.append(kReplacementUtf8);
            bytes_.append(character);
            high = 0;
            return;
        }
        if (high != 0)
            AppendPair(high, LowHalf(character));
        else
            bytes_.append(kReplacementUtf8);
        high = HighHalf(character);
    }

    void AppendPair(char16_t high, char16_t low)
    {
        const char16_t pair[] = {high, low};
        bytes_.resize(bytes_.size() + 4);
        WriteUtf8(TextView(pair, 2), bytes_.data() + bytes_.size() - 4);
    }

    // The halves of the surrogate pair of a character of four bytes of UTF-8.
    static char32_t Offset(std::string_view c)
    {
        const auto b = [&](std::size_t k) { return char32_t{static_cast<unsigned char>(c[k])}; };
        return ((b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F)) -
               0x10000;
    }
    static char16_t HighHalf(std::string_view c)
    {
        return static_cast<char16_t>(0xD800 + (Offset(c) >> 10));
    }
    static char16_t LowHalf(std::string_view c)
    {
        return static_cast<char16_t>(0xDC00 + (Offset(c) & 0x3FF));
    }

    Sink& sink_;
    std::string bytes_;
};

// What each transform does to a line, whether it needs the line whole, and the steps it runs on
// its whole result.
struct LineTransform {
    std::string_view name;
    void (LineWriter::*write)(std::string_view line, bool atLineStart);
    bool wholeLines = false;
    std::span<const TransformStep> steps = {};
};

constexpr LineTransform kLineTransforms[] = {
    {"ReverseText", &LineWriter::Reverse, true},
    {"DoubleLetters", &LineWriter::Double},
    {"DoubleLettersByLine", &LineWriter::Double},
    {"MirrorText", &LineWriter::Reverse, true, kMirrorSteps},
    {"UpsideDownText", &LineWriter::Keep, false, kUpsideDownSteps},
    {"IndentLines", &LineWriter::Indent},
    {"UnindentLines", &LineWriter::Unindent},
};

// The end of the line before `end` in text: the position of its LF or, where crEndsLine says
// so, of a CR alone; npos for the first line.
std::size_t EndOfLineBefore(std::string_view text, std::size_t end, bool crEndsLine)
{
    const auto last = [&](char c, std::size_t from) {
        const char* at = end > from ? FindLastByte(text.data() + from, c, end - from) : nullptr;
        return at == nullptr ? std::string_view::npos : static_cast<std::size_t>(at - text.data());
    };
    const std::size_t lf = last('\n', 0);
    const std::size_t cr =
        crEndsLine ? last('\r', lf == std::string_view::npos ? 0 : lf + 1) : std::string_view::npos;
    return cr != std::string_view::npos ? cr : lf;
}

// The line ends of a text, first to last: an LF, a CR LF or, where crEndsLine says so, a CR alone.
// Each of the two characters is searched for once, however far apart they are.
class LineEnds {
public:
    LineEnds(std::string_view text, bool crEndsLine)
        : text_(text),
          lf_(text.find('\n')),
          cr_(crEndsLine ? text.find('\r') : std::string_view::npos)
    {
    }

    // The first line end from `from` on (npos if none) and where the line after it begins.
    std::pair<std::size_t, std::size_t> Next(std::size_t from)
    {
        if (lf_ < from)
            lf_ = text_.find('\n', from);
        if (cr_ < from)
            cr_ = text_.find('\r', from);
        if (cr_ < lf_)
            return {cr_, cr_ + (lf_ == cr_ + 1 ? 2 : 1)};
        if (lf_ == std::string_view::npos)
            return {lf_, lf_};
        const bool crBefore = lf_ > from && text_[lf_ - 1] == '\r';  // CR LF, a CR not ending lines
        return {lf_ - crBefore, lf_ + 1};
    }

private:
    std::string_view text_;
    std::size_t lf_;
    std::size_t cr_;
};

}  // namespace

class LineTransformer::Impl {
public:
    Impl(const NamedStyle& style, OutputBuffer& output)
        : transform_(*std::ranges::find(kLineTransforms, style.name, &LineTransform::name)),
          crEndsLine_(style.keepsLineEnds),
          sink_(transform_.steps, output),
          writer_(sink_)
    {
    }

    bool TakesLinesInPieces() const { return !transform_.wholeLines; }

    void Lines(std::string_view text)
    {
        LineEnds ends(text, crEndsLine_);
        for (std::size_t begin = 0;;) {
            const auto [end, next] = ends.Next(begin);
            if (end == std::string_view::npos) {
                if (!text.ends_with('\n'))
                    Write(text.substr(begin), false);
                return;
            }
            Write(text.substr(begin, end - begin), true);
            begin = next;
        }
    }

    void LinesReversed(std::string_view text)
    {
        for (std::size_t end = text.size();;) {
            const std::size_t at = EndOfLineBefore(text, end, crEndsLine_);
            const std::size_t begin = at == std::string_view::npos ? 0 : at + 1;
            Write(text.substr(begin, end - begin), at != std::string_view::npos);
            if (at == std::string_view::npos)
                return;
            end = at > 0 && text[at] == '\n' && text[at - 1] == '\r' ? at - 1 : at;
        }
    }

    void LineEnd()
    {
        sink_.Write("\n");
        atLineStart_ = true;
    }

    void Pass(bool last) { sink_.Pass(last); }

private:
    // Writes a line or a piece of one, and a line end after it where lineEnds says so.
    void Write(std::string_view line, bool lineEnds)
    {
        (writer_.*transform_.write)(line, atLineStart_);
        atLineStart_ = false;
        if (lineEnds)
            LineEnd();
    }

    const LineTransform& transform_;
    bool crEndsLine_;
    Sink sink_;
    LineWriter writer_;
    bool atLineStart_ = true;  // the next line or piece of a line begins a line
};

LineTransformer::LineTransformer(const NamedStyle& style, OutputBuffer& output)
    : impl_(std::make_unique<Impl>(style, output))
{
}

LineTransformer::~LineTransformer() = default;

bool LineTransformer::TakesLinesInPieces() const { return impl_->TakesLinesInPieces(); }
void LineTransformer::Lines(std::string_view text) { impl_->Lines(text); }
void LineTransformer::LinesReversed(std::string_view text) { impl_->LinesReversed(text); }
void LineTransformer::LineEnd() { impl_->LineEnd(); }
void LineTransformer::Pass(bool last) { impl_->Pass(last); }

}  // namespace velkor
