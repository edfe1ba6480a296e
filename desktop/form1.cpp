#include "desktop/form1.h"

#include <array>

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "desktop/credits.h"
#include "desktop/fonts.h"
#include "desktop/pictures.h"
#include "desktop/qt_text.h"
#include "desktop/taskbar.h"
#include "desktop/twips.h"

namespace velkor {
namespace {

struct LabelSetting {
    const char* name;
    TextView caption;
    QRgb color;
    const char* fontFamily;
    double fontPoints;
    bool italic;
    Qt::Alignment alignment;
    QRect place;  // in twips
};

constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;
// "F" leans on "ADER" beside it, so that the two read as one word.
constexpr Qt::Alignment kTopRight = Qt::AlignRight | Qt::AlignTop;

const std::array<LabelSetting, 6> kLabels = {{
    {"Label1",
     kProductName,
     qRgb(255, 0, 0),
     "MS Sans Serif",
     13.5,
     false,
     kTopLeft,
     {1200, 600, 1335, 495}},
    {"Label2",
     u"F",
     qRgb(0, 255, 255),
     "MS Sans Serif",
     12,
     false,
     kTopRight,
     {1320, 1080, 255, 375}},
    {"Label3",
     u"ADER",
     qRgb(0, 255, 0),
     "MS Sans Serif",
     12,
     false,
     kTopLeft,
     {1560, 1080, 735, 375}},
    {"Label4", u"By:", qRgb(128, 0, 0), "System", 9.75, true, kTopLeft, {1560, 2160, 375, 375}},
    {"Label5",
     kAuthorHandle,
     qRgb(0, 0, 128),
     "System",
     9.75,
     true,
     kTopLeft,
     {1560, 2640, 615, 255}},
    {"Label6",
     kAuthorWebAddress,
     qRgb(128, 128, 128),
     "System",
     9.75,
     true,
     kTopLeft,
     {360, 240, 3255, 255}},
}};

QRect InPixels(QRect twips)
{
    return TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

}  // namespace

Form1::Form1(QWidget& fader) : fader_(fader)
{
    setObjectName("Form1");
    setWindowTitle("About");
    // A tool window, out of the taskbar, with no control box: neither a system menu nor a close
    // box.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowIcon(AboutIcon());
    move(TwipsToPixels(4050), TwipsToPixels(3390));
    setFixedSize(TwipsToPixels(3945), TwipsToPixels(3450));

    auto* Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(TwipsRect(0, 0, 3975, 3135));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    Frame1->setCursor(FaderPointer());

    for (const LabelSetting& setting : kLabels) {
        auto* label = new QLabel(ToQString(setting.caption), Frame1);
        label->setObjectName(setting.name);
        label->setGeometry(InPixels(setting.place));
        label->setFont(WindowsFont(setting.fontFamily, setting.fontPoints, true, setting.italic));
        label->setAlignment(setting.alignment);
        NarrowToFit(*label);
        QPalette colors = label->palette();
        colors.setColor(QPalette::WindowText, QColor(setting.color));
        label->setPalette(colors);
    }

    auto* Image1 = new QLabel(Frame1);
    Image1->setObjectName("Image1");
    Image1->setGeometry(TwipsRect(1560, 1560, 480, 480));
    Image1->setPixmap(PalettePicture());

    auto* Command1 = new QPushButton("Exit", this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(TwipsRect(1320, 3120, 1455, 255));
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
}

// The window has no close box, but a window manager may still ask it to close; that leaves the
// way "Exit" does, so the fader window is never left hidden.
void Form1::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Command1_Click();
}

void Form1::setVisible(bool visible)
{
    if (visible)
        KeepOutOfTaskbar(*this);
    QWidget::setVisible(visible);
}

void Form1::Command1_Click()
{
    hide();
    fader_.show();
}

}  // namespace velkor
