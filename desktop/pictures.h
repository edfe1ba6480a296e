// The program's own pictures, drawn in code: the icons of the two windows, the picture of the About
// window and the mouse pointer the windows show over some of their controls. They need a running
// QGuiApplication.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace velkor {

// Three slider knobs in the banner colours over a fade bar.
QIcon FaderIcon();

// A "V" faded from red through cyan to green on a white disc.
QIcon AboutIcon();

// A painter's palette with blobs of colour, 32 x 32.
QPixmap PalettePicture();

// An arrow filled with a three-colour fade, its hot spot at the tip.
QCursor FaderPointer();

}  // namespace velkor
