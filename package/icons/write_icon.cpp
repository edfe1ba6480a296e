// velkor_write_icon FOLDER SIZE...: writes the program's icon, the picture the fader window draws
// for itself, into FOLDER: velkor-SIZE.png for every SIZE (pixels square), velkor.svg to scale
// (the desktop entry's) and velkor.ico with every size (the programs for Windows).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "desktop/pictures.h"

namespace {

// The painter is scaled from picture units to pixels, so one drawing routine serves every size; at
// half of kPictureSize the scale is 0.5.
QByteArray IconPng(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scale = static_cast<qreal>(size) / velkor::kPictureSize;
    painter.scale(scale, scale);
    velkor::DrawFaderIcon(painter);
    // Painting has to be finished before the image is encoded below.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// An icon file whose images are PNG files, as Windows reads them (Vista and later): a header, a
// directory entry of 16 bytes for each image, then the images.
QByteArray Ico(const std::vector<int>& sizes, const std::vector<QByteArray>& pngs)
{
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, while the icon format stores its
    // numbers little-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    constexpr quint16 kIconType = 1;
    out << quint16{0} << kIconType << static_cast<quint16>(sizes.size());
    // The first image starts behind the header and all entries: with three sizes at 6 + 16 * 3 =
    // 54. Each entry then moves the offset on by its image's length, so the images must follow in
    // the same order as the entries.
    auto offset = static_cast<quint32>(6 + 16 * sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto side = static_cast<quint8>(sizes[i] >= 256 ? 0 : sizes[i]);  // 0 stands for 256
        constexpr quint16 kPlanes = 1;
        constexpr quint16 kBitsPerPixel = 32;
        out << side << side << quint8{0} << quint8{0} << kPlanes << kBitsPerPixel
            << static_cast<quint32>(pngs[i].size()) << offset;
        offset += static_cast<quint32>(pngs[i].size());
    }
    // Streaming a QByteArray with << would put its length in front of the data and make the
    // offsets above wrong.
    for (const QByteArray& png : pngs)
        out.writeRawData(png.constData(), static_cast<int>(png.size()));
    return ico;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // The flush pushes buffered bytes out while a failure can still be returned; closing in the
    // destructor would not report it.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// The view box equals the picture's own units, so the drawing needs no scaling here.
bool WriteSvg(const QString& path)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize({velkor::kPictureSize, velkor::kPictureSize});
    svg.setViewBox(QRect(0, 0, velkor::kPictureSize, velkor::kPictureSize));
    svg.setTitle("Velkor");
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    velkor::DrawFaderIcon(painter);
    return painter.end();
}

bool Fail(const QString& path)
{
    std::fprintf(stderr, "velkor_write_icon: cannot write %s\n", qPrintable(path));
    return false;
}

// pngs keeps the order of sizes, because Ico pairs them by index. The first failure ends the run,
// and files written before it stay.
bool WriteIcons(const QString& folder, const std::vector<int>& sizes)
{
    std::vector<QByteArray> pngs;
    for (const int size : sizes) {
        pngs.push_back(IconPng(size));
        const QString path = folder + QString("/velkor-%1.png").arg(size);
        if (!WriteFile(path, pngs.back()))
            return Fail(path);
    }
    const QString ico = folder + "/velkor.ico";
    if (!WriteFile(ico, Ico(sizes, pngs)))
        return Fail(ico);
    const QString svg = folder + "/velkor.svg";
    return WriteSvg(svg) || Fail(svg);
}

}  // namespace

int main(int argc, char* argv[])
{
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    // An icon entry has one byte for the side, which limits it to 256. atoi gives 0 for text that
    // is no number, so that is refused here too.
    const auto iconSize = [](int size) { return size >= 1 && size <= 256; };
    // Without a size argument sizes is empty, so argv[1] is read below only when it exists.
    if (sizes.empty() || !std::ranges::all_of(sizes, iconSize)) {
        std::fputs("usage: velkor_write_icon FOLDER SIZE... (each 1 to 256 pixels)\n", stderr);
        return 2;
    }
    QGuiApplication app(argc, argv);
    return WriteIcons(QString::fromLocal8Bit(argv[1]), sizes) ? 0 : 1;
}
