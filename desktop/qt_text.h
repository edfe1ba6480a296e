// Text and QString hold the same 16-bit characters, so crossing between them copies and converts
// nothing.
#pragma once

#include <QString>
#include <QStringView>

#include "base/text.h"

namespace velkor {

inline QString ToQString(TextView text) { return QStringView(text).toString(); }
inline Text ToText(const QString& text) { return text.toStdU16String(); }

}  // namespace velkor
