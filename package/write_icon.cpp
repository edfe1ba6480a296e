// velkor_write_icon FILE: writes the fader window's icon, the picture the desktop program draws
// for itself, as a 32 x 32 PNG file (the icon of the desktop entry).
#include <cstdio>

#include <QGuiApplication>
#include <QPixmap>

#include "desktop/pictures.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: velkor_write_icon FILE.png\n", stderr);
        return 2;
    }
    QGuiApplication app(argc, argv);
    constexpr int kSize = 32;
    if (!velkor::FaderIcon().pixmap(kSize, kSize).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "velkor_write_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
