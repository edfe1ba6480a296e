/*
 * Maps 16-bit characters between lower and upper case by fixed ranges of Latin, Greek and Cyrillic
 * letters; others come back unchanged. LowerCase and UpperCase apply the mapping to each character
 * of a copy. The directions are not exact inverses: final sigma 03C2 is raised to 03A3, which is
 * lowered to 03C3.
 */
#include "base/letter_case.h"

namespace velkor {
namespace {

bool InRange(char16_t c, char16_t first, char16_t last) { return c >= first && c <= last; }

// Latin Extended-A pairs an upper and a lower letter in neighbouring code points; in these two
// stretches the upper letter sits on the odd code point, elsewhere on the even one.
bool ExtendedAUpperIsOdd(char16_t c)
{
    return InRange(c, 0x0139, 0x0148) || InRange(c, 0x0179, 0x017E);
}

// The excluded code points have no partner next to them; 0178 pairs with 00FF, which the callers
// handle separately.
bool IsExtendedAPair(char16_t c)
{
    return InRange(c, 0x0100, 0x017E) && c != 0x0130 && c != 0x0131 && c != 0x0138 && c != 0x0149 &&
           c != 0x0178;
}

}  // namespace

char16_t LowerChar(char16_t c)
{
    // The multiplication sign 00D7 and the unassigned 03A2 lie inside these ranges but are not
    // letters.
    if (InRange(c, u'A', u'Z') || (InRange(c, 0x00C0, 0x00DE) && c != 0x00D7) ||
        (InRange(c, 0x0391, 0x03AB) && c != 0x03A2) || InRange(c, 0x0410, 0x042F))
        return static_cast<char16_t>(c + 0x20);
    if (InRange(c, 0x0400, 0x040F))
        return static_cast<char16_t>(c + 0x50);
    if (c == 0x0178)
        return 0x00FF;
    // True only for the upper letter of a pair: 0100 is even in an even stretch and becomes 0101,
    // while 0101 stays.
    if (IsExtendedAPair(c) && ((c % 2 == 1) == ExtendedAUpperIsOdd(c)))
        return static_cast<char16_t>(c + 1);
    return c;
}

char16_t UpperChar(char16_t c)
{
    if (InRange(c, u'a', u'z') || (InRange(c, 0x00E0, 0x00FE) && c != 0x00F7) ||
        (InRange(c, 0x03B1, 0x03CB) && c != 0x03C2) || InRange(c, 0x0430, 0x044F))
        return static_cast<char16_t>(c - 0x20);
    if (InRange(c, 0x0450, 0x045F))
        return static_cast<char16_t>(c - 0x50);
    if (c == 0x00FF)
        return 0x0178;
    if (c == 0x03C2)
        return 0x03A3;
    if (IsExtendedAPair(c) && ((c % 2 == 0) == ExtendedAUpperIsOdd(c)))
        return static_cast<char16_t>(c - 1);
    return c;
}

Text LowerCase(TextView text)
{
    Text out(text);
    for (auto& c : out)
        c = LowerChar(c);
    return out;
}

Text UpperCase(TextView text)
{
    Text out(text);
    for (auto& c : out)
        c = UpperChar(c);
    return out;
}

}  // namespace velkor
