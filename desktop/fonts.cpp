#include "desktop/fonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

namespace velkor {
namespace {

void RegisterLookAlikes()
{
    const QString sansNarrow = "Liberation Sans Narrow";
    const QString sansCondensed = "DejaVu Sans Condensed";
    QFont::insertSubstitutions(
        "MS Sans Serif", QStringList() << "Microsoft Sans Serif" << sansNarrow << sansCondensed);
    QFont::insertSubstitutions("System", QStringList() << sansNarrow << sansCondensed);
    QFont::insertSubstitutions("Times New Roman", QStringList() << "Liberation Serif"
                                                                << "DejaVu Serif Condensed");
}

}  // namespace

QFont WindowsFont(const char* family, double points, bool bold, bool italic)
{
    static const bool kRegistered = (RegisterLookAlikes(), true);
    (void)kRegistered;
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void NarrowToFit(QLabel& label)
{
    // Stretch is asked of the font, not applied to it: a condensed look-alike is already narrow, so
    // narrow step by step and measure each time.
    QFont font = label.font();
    const auto needed = [&] { return QFontMetrics(font).boundingRect(label.text()).right() + 3; };
    for (int stretch = QFont::Unstretched;
         needed() > label.width() && stretch > QFont::UltraCondensed;)
        font.setStretch(stretch -= 5);
    label.setFont(font);
}

}  // namespace velkor
