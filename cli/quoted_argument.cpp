/*
 * Builds a double-quoted form of an argument, one UTF-8 character at a time, escaping control
 * characters and bytes that are not valid UTF-8, and cutting it short after kMaxQuotedCharacters.
 */
#include "cli/quoted_argument.h"

#include "base/utf8_characters.h"

namespace velkor {
namespace {

void AppendHex(std::string& out, std::string_view bytes)
{
    constexpr char kDigits[] = "0123456789ABCDEF";
    for (const char c : bytes) {
        // Unsigned, as a negative char would give a negative index into kDigits.
        const auto b = static_cast<unsigned char>(c);
        out += "\\x";
        out += kDigits[b >> 4];
        out += kDigits[b & 0xF];
    }
}

// Whether the character of these bytes is a control character: C0, DEL or C1.
bool IsControl(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1)
        return lead < 0x20 || lead == 0x7F;
    // C1 is C2 80 to C2 9F; C2 A0 is already U+00A0, which prints.
    return character.size() == 2 && lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

}  // namespace

std::string QuotedArgument(std::string_view argument)
{
    std::string out = "\"";
    for (std::size_t shown = 0; !argument.empty(); ++shown) {
        // Tested only while bytes remain, so an argument of exactly this many characters gets no
        // dots.
        if (shown == kMaxQuotedCharacters) {
            out += "...";
            break;
        }
        const std::size_t size = ValidUtf8SequenceSize(argument);
        // A size of 0 still takes one byte, so the loop moves on: a stray FF becomes \xFF.
        const std::string_view character = argument.substr(0, size == 0 ? 1 : size);
        argument.remove_prefix(character.size());
        if (character == "\n")
            out += "\\n";
        else if (character == "\r")
            out += "\\r";
        else if (character == "\t")
            out += "\\t";
        else if (character == "\\" || character == "\"")
            out.append("\\").append(character);
        else if (size == 0 || IsControl(character))
            AppendHex(out, character);
        else
            out += character;
    }
    return out + "\"";
}

}  // namespace velkor
