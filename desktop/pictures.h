// The program's own pictures, drawn in code: the icons of the two windows, the picture of the About
// window and the mouse pointer the windows show over some of their controls. They need a running
// QGuiApplication.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace velkor {

// The side of the square the pictures are drawn on, in pixels.
inline constexpr int kPictureSize = 32;

// Three slider knobs in the banner colours over a fade bar.
QIcon FaderIcon();

// Draws the fader icon on a square of kPictureSize; a scaled painter draws it at any size.
void DrawFaderIcon(QPainter& painter);

// A "V" faded from red through cyan to green on a white disc.
QIcon AboutIcon();

// A painter's palette with blobs of colour, 32 x 32.
QPixmap PalettePicture();

// An arrow filled with a three-colour fade, its hot spot at the tip.
QCursor FaderPointer();

}  // namespace velkor
