// The fonts the windows name are Windows fonts. Where they are not installed, Qt is told of
// look-alikes, and a caption that the look-alike makes too wide for its label is narrowed to fit.
#pragma once

#include <QFont>

class QLabel;

namespace velkor {

QFont WindowsFont(const char* family, double points, bool bold = false, bool italic = false);

// Narrows the label's font until its caption fits the label's width.
void NarrowToFit(QLabel& label);

}  // namespace velkor
