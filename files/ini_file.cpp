/*
 * Keeps the file as a list of raw lines and parses them anew at each lookup, so lines that are not
 * addressed come back unchanged from Content. Find scans for the section and key and gives line
 * indexes; Value reads from them, and SetValue either rewrites the key's line or adds lines
 * through InsertLine. SetValue does not call Storable itself, so its caller has to ask first.
 */
#include "files/ini_file.h"

#include <algorithm>

#include "base/letter_case.h"

namespace velkor {
namespace {

constexpr TextView kBlanks = u" \t";
constexpr TextView kLineEnd = u"\r\n";

TextView Trim(TextView text)
{
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == TextView::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool HasLineEnd(TextView line) { return !line.empty() && line.back() == u'\n'; }

// The line without its line end.
TextView Body(TextView line)
{
    if (HasLineEnd(line))
        line.remove_suffix(1);
    // A CR goes even without an LF after it, so a last line that ends in a bare CR reads the same.
    if (!line.empty() && line.back() == u'\r')
        line.remove_suffix(1);
    return line;
}

bool SameName(TextView a, TextView b) { return LowerCase(Trim(a)) == LowerCase(Trim(b)); }

// The name of the section that line opens, when it is a section line.
std::optional<TextView> SectionName(TextView line)
{
    const TextView body = Trim(Body(line));
    const size_t close = body.find(u']');
    if (body.empty() || body[0] != u'[' || close == TextView::npos)
        return std::nullopt;
    // close is at least 1 here, so "[]" gives an empty name; text after the first "]" is ignored.
    return body.substr(1, close - 1);
}

struct Entry {
    TextView key;
    TextView value;
};

// The first "=" splits, so "a=b=c" gives key "a" and value "b=c". Both views point into line and
// hold only while its text stays unchanged.
std::optional<Entry> ParseEntry(TextView line)
{
    const TextView body = Body(line);
    const TextView trimmed = Trim(body);
    const size_t equals = body.find(u'=');
    if (trimmed.empty() || trimmed[0] == u';' || trimmed[0] == u'[' || equals == TextView::npos)
        return std::nullopt;
    return Entry{Trim(body.substr(0, equals)), Trim(body.substr(equals + 1))};
}

bool HasLineBreak(TextView text) { return text.find_first_of(kLineEnd) != TextView::npos; }

}  // namespace

IniFile::IniFile(TextView content)
{
    while (!content.empty()) {
        // Without an LF, find gives npos and the last index wins: "a\nb" splits into "a\n" and
        // "b". The loop condition keeps size() - 1 from wrapping.
        const size_t end = std::min(content.find(u'\n'), content.size() - 1);
        lines_.emplace_back(content.substr(0, end + 1));
        content.remove_prefix(end + 1);
    }
}

IniFile::Position IniFile::Find(TextView section, TextView key) const
{
    Position position;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (const auto name = SectionName(lines_[i])) {
            if (position.sectionLast)
                break;  // past the end of the section
            if (SameName(*name, section))
                position.sectionLast = i;
            continue;
        }
        if (!position.sectionLast)
            continue;
        // Blank lines do not move sectionLast, so a new key goes right after the last text line:
        // with "[A]", "x=1", "", "[B]" it is inserted at index 2, before the blank line.
        if (!Trim(Body(lines_[i])).empty())
            position.sectionLast = i;
        const auto entry = ParseEntry(lines_[i]);
        if (entry && SameName(entry->key, key)) {
            position.keyLine = i;
            break;
        }
    }
    return position;
}

std::optional<Text> IniFile::Value(TextView section, TextView key) const
{
    const auto keyLine = Find(section, key).keyLine;
    if (!keyLine)
        return std::nullopt;
    // keyLine is set only where ParseEntry succeeded, so the dereference holds.
    return Text(ParseEntry(lines_[*keyLine])->value);
}

void IniFile::SetValue(TextView section, TextView key, TextView value)
{
    const Text entry = Text(key) + u"=" + Text(value);
    const Position position = Find(section, key);
    if (position.keyLine) {
        Text& line = lines_[*position.keyLine];
        // The part past Body is the old line end, be it CR LF, LF or none, and is kept.
        line = entry + line.substr(Body(line).size());
    } else if (position.sectionLast) {
        InsertLine(*position.sectionLast + 1, entry + Text(kLineEnd));
    } else {
        InsertLine(lines_.size(), u"[" + Text(section) + u"]" + Text(kLineEnd));
        InsertLine(lines_.size(), entry + Text(kLineEnd));
    }
}

void IniFile::InsertLine(size_t index, Text line)
{
    // Only the last line may lack its LF; a CR it ends in becomes the CR of its CR LF, as the
    // line reads the same either way.
    if (index > 0 && !HasLineEnd(lines_[index - 1])) {
        Text& previous = lines_[index - 1];
        previous.append(!previous.empty() && previous.back() == u'\r' ? u"\n" : kLineEnd);
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), std::move(line));
}

bool IniFile::Storable(TextView section, TextView key, TextView value)
{
    // ParseEntry judges the trimmed line, so a key such as " ;k" would read back as a comment
    // despite its leading blank.
    const TextView trimmedKey = Trim(key);
    const bool keyOpensLine =
        !trimmedKey.empty() && (trimmedKey[0] == u'[' || trimmedKey[0] == u';');
    return !HasLineBreak(section) && !HasLineBreak(key) && !HasLineBreak(value) &&
           section.find(u']') == TextView::npos && key.find(u'=') == TextView::npos &&
           !keyOpensLine;
}

Text IniFile::Content() const
{
    Text content;
    for (const auto& line : lines_)
        content += line;
    return content;
}

}  // namespace velkor
