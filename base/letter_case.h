// Lower and upper case, one character for one character. Replacement and comparison rely on
// lowercasing keeping the length and the positions of a text, so there are no expanding mappings
// (the German sharp s stays as it is in upper case).
#pragma once

#include "base/text.h"

namespace velkor {

char16_t LowerChar(char16_t c);
char16_t UpperChar(char16_t c);
Text LowerCase(TextView text);
Text UpperCase(TextView text);

}  // namespace velkor
