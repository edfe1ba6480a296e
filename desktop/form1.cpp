#include "desktop/form1.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "desktop/fonts.h"
#include "desktop/pictures.h"
#include "desktop/qt_color.h"
#include "desktop/qt_text.h"
#include "desktop/taskbar.h"
#include "desktop/twips.h"

namespace velkor {

Form1Widget::Form1Widget(WindowFace& fader) : form1_(*this, fader)
{
    setObjectName("Form1");
    setWindowTitle("About");
    // A tool window, out of the taskbar, with no control box: neither a system menu nor a close
    // box.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowIcon(AboutIcon());
    const QRect place = InPixels(kAboutWindow);
    move(place.topLeft());
    setFixedSize(place.size());

    auto* Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(InPixels(kFrame1));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    Frame1->setCursor(FaderPointer());

    for (const AboutLabel& setting : kAboutLabels) {
        auto* label = new QLabel(ToQString(setting.caption), Frame1);
        label->setObjectName(setting.name);
        label->setGeometry(InPixels(setting.place));
        label->setFont(WindowsFont(setting.fontFamily, setting.fontPoints, true, setting.italic));
        label->setAlignment((setting.alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        NarrowToFit(*label);
        QPalette colors = label->palette();
        colors.setColor(QPalette::WindowText, ToQColor(setting.color));
        label->setPalette(colors);
    }

    auto* Image1 = new QLabel(Frame1);
    Image1->setObjectName("Image1");
    Image1->setGeometry(InPixels(kImage1));
    Image1->setPixmap(PalettePicture());

    auto* Command1 = new QPushButton("Exit", this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(InPixels(kExitButton));
    connect(Command1, &QPushButton::clicked, this, [this] { form1_.Command1_Click(); });
}

// The window has no close box, but a window manager may still ask it to close; that leaves the
// way "Exit" does, so the fader window is never left hidden.
void Form1Widget::closeEvent(QCloseEvent* event)
{
    event->ignore();
    form1_.Command1_Click();
}

void Form1Widget::Show()
{
    KeepOutOfTaskbar(*this);
    show();
}

void Form1Widget::Hide() { hide(); }

}  // namespace velkor
