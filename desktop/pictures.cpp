/*
 * Paints the windows' icons, palette picture and pointer with QPainter calls, so no image file is
 * loaded. Picture makes a blank pixmap and an antialiased painter and passes the painter to a
 * drawing routine; DrawFaderIcon is one such routine, and can also be called with a caller's own
 * painter. The coordinates are literal numbers for a 32 by 32 square, so a change of kPictureSize
 * alone does not scale the drawings.
 */
#include "desktop/pictures.h"

#include <array>

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

namespace velkor {
namespace {

// Blue, red and green: the first colours of the start banners.
std::array<QColor, 3> FaderColors()
{
    return {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 255, 0)};
}

// Draws on a transparent square picture of kPictureSize pixels.
template <typename Draw>
QPixmap Picture(Draw draw)
{
    QPixmap picture(kPictureSize, kPictureSize);
    // A new QPixmap holds undefined pixels, so it is cleared before anything is drawn.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return picture;
}

QLinearGradient Fade(QPointF from, QPointF to, const std::array<QColor, 3>& colors)
{
    QLinearGradient fade(from, to);
    fade.setColorAt(0, colors[0]);
    fade.setColorAt(0.5, colors[1]);
    fade.setColorAt(1, colors[2]);
    return fade;
}

}  // namespace

QIcon FaderIcon() { return QIcon(Picture(DrawFaderIcon)); }

void DrawFaderIcon(QPainter& p)
{
    const auto colors = FaderColors();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 48));
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);
    p.setBrush(Fade({4, 0}, {28, 0}, colors));
    p.drawRect(QRectF(4, 25, 24, 3));
    constexpr std::array<int, 3> kKnobTops = {5, 14, 9};
    for (int i = 0; i < 3; ++i) {
        // The knobs start at x = 5, 14 and 23. Each is 6 wide and its groove 2 wide at x + 2,
        // which centres the groove; the knob is drawn later and covers part of it.
        const qreal x = 5 + 9 * i;
        p.fillRect(QRectF(x + 2, 3, 2, 19), QColor(150, 150, 160));
        p.setBrush(colors[i]);
        p.drawRoundedRect(QRectF(x, kKnobTops[i], 6, 5), 1, 1);
    }
}

QIcon AboutIcon()
{
    return QIcon(Picture([](QPainter& p) {
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(1, 1, 30, 30));
        const std::array<QColor, 3> colors = {QColor(255, 0, 0), QColor(0, 255, 255),
                                              QColor(0, 255, 0)};
        // The gradient is the pen's brush, so it colours the stroke. The lowest point, x = 16,
        // lies halfway from 8 to 24 and gets the middle colour.
        p.setPen(QPen(QBrush(Fade({8, 8}, {24, 8}, colors)), 4, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.drawPolyline(QPolygonF({{8, 8}, {16, 25}, {24, 8}}));
    }));
}

QPixmap PalettePicture()
{
    return Picture([](QPainter& p) {
        p.setPen(QPen(QColor(96, 64, 32), 1.5));
        p.setBrush(QColor(236, 212, 160));
        p.drawEllipse(QRectF(1.5, 4.5, 29, 23));
        p.setBrush(Qt::white);
        // Painted opaque white, not cut out of the palette.
        p.drawEllipse(QRectF(18, 17, 6, 5));  // the thumb hole
        p.setPen(Qt::NoPen);
        const std::array<std::pair<QPointF, QColor>, 5> blobs = {{
            {{8, 11}, QColor(255, 0, 0)},
            {{15, 9}, QColor(0, 255, 0)},
            {{22, 11}, QColor(0, 0, 255)},
            {{8, 19}, QColor(255, 255, 0)},
            {{13, 23}, QColor(0, 255, 255)},
        }};
        for (const auto& [centre, color] : blobs) {
            p.setBrush(color);
            p.drawEllipse(centre, 2.6, 2.6);
        }
    });
}

QCursor FaderPointer()
{
    const QPixmap arrow = Picture([](QPainter& p) {
        const QPolygonF shape({{1, 1}, {1, 21}, {6, 16}, {10, 25}, {13, 24}, {9, 15}, {16, 15}});
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Fade({1, 1}, {13, 25}, FaderColors()));
        p.drawPolygon(shape);
    });
    // The hot spot must match the first point of the polygon, (1, 1).
    return QCursor(arrow, 1, 1);
}

}  // namespace velkor
