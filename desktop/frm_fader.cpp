#include "desktop/frm_fader.h"

#include <algorithm>

#include <qdrawutil.h>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QTimer>

#include "client/chat_room.h"
#include "desktop/announcements.h"
#include "desktop/fonts.h"
#include "desktop/form1.h"
#include "desktop/pictures.h"
#include "desktop/qt_color.h"
#include "desktop/qt_text.h"
#include "desktop/taskbar.h"
#include "desktop/twips.h"
#include "fade/fades.h"

namespace velkor {
namespace {

constexpr int kSwatchTop = 120;
constexpr int kSwatchSide = 372;
constexpr std::array<int, 3> kSwatchLefts = {120, 840, 1560};
// Each swatch has its red, green and blue slider below it, 120 twips apart.
constexpr int kSliderTop = 600;
constexpr int kSliderStep = 120;
constexpr int kSliderWidth = 132;
constexpr int kSliderHeight = 732;
// The sliders that show the program's own pointer, counted from 1.
constexpr std::array<int, 3> kPointerSliders = {3, 5, 9};

constexpr QColor kFace(40, 40, 48);

constexpr int kWidth = 1995;
constexpr int kWidthShowingHtml = 3504;

void ShowMessage(QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, "Velkor", text, QMessageBox::Ok, owner);
    box.exec();
}

void SetColor(QWidget* control, QPalette::ColorRole role, const QColor& color)
{
    QPalette colors = control->palette();
    colors.setColor(role, color);
    control->setPalette(colors);
}

// The window's small controls as the platform draws them: Qt's styles keep a scroll bar's thumb
// longer than these short bars have room for, and then draw none, so the thumb is a raised square
// as long as the bar is wide; a check box's indicator is made as small as the box, so that all of
// it shows.
class FaderStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        if (metric == PM_ScrollBarSliderMin && widget)
            return widget->width();
        if ((metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) && widget)
            return std::min(widget->width(), widget->height());
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_ScrollBar)
            return;
        const QRect thumb = subControlRect(control, option, SC_ScrollBarSlider, widget);
        qDrawWinButton(painter, thumb, option->palette, false, &option->palette.button());
    }
};

// The control draws itself with style, which lives as long as the control.
void UseStyle(QWidget& control, QStyle* style)
{
    control.setStyle(style);
    style->setParent(&control);
}

template <typename Control>
Control* Place(Control* control, const char* name, QRect rect)
{
    control->setObjectName(name);
    control->setGeometry(rect);
    return control;
}

}  // namespace

FrmFaDeR::FrmFaDeR()
{
    setObjectName("FrmFaDeR");
    setWindowTitle("Velkor");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(FaderIcon());
    // A dark face, so that the white caption of Label4 reads on it.
    setAutoFillBackground(true);
    SetColor(this, QPalette::Window, kFace);
    setCursor(Qt::UpArrowCursor);
    setFont(WindowsFont("MS Sans Serif", 8));
    move(TwipsToPixels(4905), TwipsToPixels(2505));
    setFixedSize(TwipsToPixels(kWidth), TwipsToPixels(2955));
    CreateColorControls();
    CreateLineControls();

    const auto markText2Stale = [this] { text2Stale_ = true; };
    connect(Text1, &QLineEdit::textChanged, this, markText2Stale);
    connect(Check1, &QCheckBox::toggled, this, markText2Stale);
    for (QScrollBar* slider : VS)
        connect(slider, &QScrollBar::valueChanged, this, markText2Stale);
    connect(Text2, &QPlainTextEdit::textChanged, this, markText2Stale);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(5);
    connect(Timer1, &QTimer::timeout, this, &FrmFaDeR::Timer1_Timer);
    Timer1->start();
}

FrmFaDeR::~FrmFaDeR() = default;

void FrmFaDeR::CreateColorControls()
{
    for (int s = 0; s < 3; ++s) {
        QLabel* swatch = Place(new QLabel(this), qPrintable(QString("Label%1").arg(s + 1)),
                               TwipsRect(kSwatchLefts[s], kSwatchTop, kSwatchSide, kSwatchSide));
        swatch->setFrameShape(QFrame::Box);
        swatch->setAutoFillBackground(true);
        SetColor(swatch, QPalette::Window, Qt::black);
        swatches_[s] = swatch;
    }
    static constexpr std::array<void (FrmFaDeR::*)(), 9> kChange = {
        &FrmFaDeR::VS1_Change, &FrmFaDeR::VS2_Change, &FrmFaDeR::VS3_Change,
        &FrmFaDeR::VS4_Change, &FrmFaDeR::VS5_Change, &FrmFaDeR::VS6_Change,
        &FrmFaDeR::VS7_Change, &FrmFaDeR::VS8_Change, &FrmFaDeR::VS9_Change,
    };
    for (int i = 0; i < 9; ++i) {
        const int left = kSwatchLefts[i / 3] + kSliderStep * (i % 3);
        QScrollBar* slider =
            Place(new QScrollBar(Qt::Vertical, this), qPrintable(QString("VS%1").arg(i + 1)),
                  TwipsRect(left, kSliderTop, kSliderWidth, kSliderHeight));
        UseStyle(*slider, new FaderStyle);
        slider->setFocusPolicy(Qt::StrongFocus);  // Tab and a click give it the arrow keys
        slider->setRange(0, 255);
        slider->setTracking(false);  // a thumb drag reports its value when it ends
        connect(slider, &QScrollBar::valueChanged, this, kChange[i]);
        VS[i] = slider;
    }
    for (int index : kPointerSliders)
        VS[index - 1]->setCursor(FaderPointer());
}

void FrmFaDeR::CreateLineControls()
{
    Check1 = Place(new QCheckBox("Check1", this), "Check1", TwipsRect(120, 1440, 156, 192));
    UseStyle(*Check1, new FaderStyle);
    Check1->setAutoFillBackground(true);
    SetColor(Check1, QPalette::Window, QColor(255, 128, 0));

    Label4 = Place(new QLabel("Wavy Text", this), "Label4", TwipsRect(360, 1440, 972, 252));
    Label4->setFont(WindowsFont("Times New Roman", 7.5, true));
    SetColor(Label4, QPalette::WindowText, Qt::white);

    Picture1 = Place(new QFrame(this), "Picture1", TwipsRect(120, 1680, 1812, 252));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setAutoFillBackground(true);
    SetColor(Picture1, QPalette::Window, Qt::white);
    Picture1->setCursor(Qt::WhatsThisCursor);
    Picture1->installEventFilter(this);

    Text1 = Place(new QLineEdit("Type Here", this), "Text1", TwipsRect(120, 2040, 1212, 288));
    // The system's window-frame colour behind the system's window-background colour; Qt has no
    // frame colour, and the window text colour is what the frame colour usually is.
    SetColor(Text1, QPalette::Base, palette().color(QPalette::WindowText));
    SetColor(Text1, QPalette::Text, palette().color(QPalette::Base));
    Text1->setCursor(Qt::IBeamCursor);
    Text1->installEventFilter(this);

    Command1 = Place(new QPushButton("Send", this), "Command1", TwipsRect(1440, 2040, 615, 255));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &FrmFaDeR::Command1_Click);

    Command2 =
        Place(new QPushButton("Show HTML", this), "Command2", TwipsRect(120, 2400, 1812, 192));
    connect(Command2, &QPushButton::clicked, this, &FrmFaDeR::Command2_Click);

    Command3 = Place(new QPushButton("About", this), "Command3", TwipsRect(240, 2640, 1575, 255));
    connect(Command3, &QPushButton::clicked, this, &FrmFaDeR::Command3_Click);

    Text2 = Place(new QPlainTextEdit(this), "Text2", TwipsRect(2040, 120, 1332, 2412));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setTabChangesFocus(true);
}

// Showing the window for the first time loads it first, so the start announcement is made before
// the window appears.
void FrmFaDeR::setVisible(bool visible)
{
    if (visible && !loaded_) {
        loaded_ = true;
        Form_Load();
    }
    if (visible)
        KeepOutOfTaskbar(*this);
    QWidget::setVisible(visible);
}

// The window stays up while the exit is announced, and the end of the program takes it down. The
// unload runs after the close has been refused: while a close is under way Qt takes a second close
// as done and takes the window off the screen.
void FrmFaDeR::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (unloading_)
        return;
    unloading_ = true;
    QMetaObject::invokeMethod(this, &FrmFaDeR::Form_Unload, Qt::QueuedConnection);
}

// Enter anywhere in the window clicks the focused button, or else the default button Command1.
void FrmFaDeR::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    (focused ? focused : Command1)->click();
}

bool FrmFaDeR::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        int keyAscii = enter ? 13 : (key->text().isEmpty() ? 0 : key->text().at(0).unicode());
        if (keyAscii == 0)
            return false;
        Text1_KeyPress(keyAscii);
        return keyAscii == 0;  // the handler swallowed the key
    }
    if (watched == Picture1 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            Picture1->rect().contains(mouse->position().toPoint()))
            Picture1_Click();
    }
    return QWidget::eventFilter(watched, event);
}

void FrmFaDeR::Form_Load() { Announce(StartAnnouncement()); }

// The program ends with the window; the About window, owned by it, goes too.
void FrmFaDeR::Form_Unload()
{
    Announce(ExitAnnouncement());
    if (form1_)
        form1_->hide();
    hide();
    QCoreApplication::exit(0);
}

void FrmFaDeR::VS1_Change() { ShowSwatchColor(0); }
void FrmFaDeR::VS2_Change() { ShowSwatchColor(0); }
void FrmFaDeR::VS3_Change() { ShowSwatchColor(0); }
void FrmFaDeR::VS4_Change() { ShowSwatchColor(1); }
void FrmFaDeR::VS5_Change() { ShowSwatchColor(1); }
void FrmFaDeR::VS6_Change() { ShowSwatchColor(1); }
void FrmFaDeR::VS7_Change() { ShowSwatchColor(2); }
void FrmFaDeR::VS8_Change() { ShowSwatchColor(2); }
void FrmFaDeR::VS9_Change() { ShowSwatchColor(2); }

// Label1 shows VS1, VS2 and VS3 as red, green and blue; Label2 VS4 .. VS6; Label3 VS7 .. VS9.
void FrmFaDeR::ShowSwatchColor(int swatch)
{
    const auto value = [&](int k) { return VS[3 * swatch + k]->value(); };
    SetColor(swatches_[swatch], QPalette::Window,
             ToQColor(MakeColor(value(0), value(1), value(2))));
}

// What an idle tick does with its fade: the runs are formatted in the writer's own buffer, which
// stays in the first-level cache, and let go, for Text2 already shows them.
namespace {
class UnchangedHtml final : public ChatHtmlSink {
public:
    void Append(TextView) override {}
};
}  // namespace

// Every tick fades the line. Text2 is compared with the fade and rewritten only after a change to
// what the fade or Text2 holds; in between, the fade is not gathered into a whole text, so an idle
// tick costs the fade's arithmetic and formatting alone, and never the writing of a text of a
// megabyte and more, nor a redraw of Text2.
void FrmFaDeR::Timer1_Timer()
{
    const QString line = Text1->text();
    if (line.isEmpty())
        return;
    const auto value = [&](int index) { return static_cast<Component>(VS[index - 1]->value()); };
    if (!text2Stale_) {
        const RgbColor colors[] = {{value(1), value(2), value(3)},
                                   {value(4), value(5), value(6)},
                                   {value(7), value(8), value(9)}};
        UnchangedHtml unchanged;
        FadeToChatHtml(kThreeColorFade, colors, ToTextView(line), Check1->isChecked(), unchanged);
        return;
    }
    const Text html =
        FadeThreeColors(value(1), value(2), value(3), value(4), value(5), value(6), value(7),
                        value(8), value(9), ToTextView(line), Check1->isChecked());
    const QString shown = ToQString(html);
    if (Text2->toPlainText() != shown)
        Text2->setPlainText(shown);
    text2Stale_ = false;
}

void FrmFaDeR::Command1_Click()
{
    SendChatText(ToText(Text2->toPlainText()));
    Text1->clear();
}

// Enter sends the line; the key is swallowed so that the window's default button does not send it
// a second time.
void FrmFaDeR::Text1_KeyPress(int& keyAscii)
{
    if (keyAscii == 13) {
        Command1_Click();
        keyAscii = 0;
    }
}

void FrmFaDeR::Command2_Click() { setFixedWidth(TwipsToPixels(kWidthShowingHtml)); }

void FrmFaDeR::Picture1_Click() { ShowMessage(this, "huh?"); }

void FrmFaDeR::Command3_Click()
{
    ShowMessage(this, " Morvane Productions presents...");
    if (!form1_)
        form1_ = std::make_unique<Form1>(*this);
    form1_->show();
    hide();
}

}  // namespace velkor
