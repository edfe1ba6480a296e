// Text and QString hold the same 16-bit characters, so crossing between them copies and converts
// nothing.
#pragma once

#include <QString>
#include <QStringView>

#include "base/text.h"

namespace velkor {

inline QString ToQString(TextView text) { return QStringView(text).toString(); }
inline Text ToText(const QString& text) { return text.toStdU16String(); }
// The characters of text where they are; the view lasts as long as text is not changed.
inline TextView ToTextView(const QString& text)
{
    return {QStringView(text).utf16(), static_cast<size_t>(text.size())};
}

}  // namespace velkor
