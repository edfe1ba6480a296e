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

#include "desktop/fonts.h"
#include "desktop/form1.h"
#include "desktop/pictures.h"
#include "desktop/taskbar.h"
#include "desktop/twips.h"

namespace velkor {
namespace {

constexpr QColor kFace(40, 40, 48);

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
Control* Place(Control* control, const char* name, TwipsRect place)
{
    control->setObjectName(name);
    control->setGeometry(InPixels(place));
    return control;
}

}  // namespace

FrmFaDeRWidget::FrmFaDeRWidget()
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
    const QRect place = InPixels(kFaderWindow);
    move(place.topLeft());
    setFixedSize(place.size());
    CreateColorControls();
    CreateLineControls();
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(5);

    for (int s = 0; s < 3; ++s)
        swatchFaces_.emplace_back(*swatches_[s]);
    for (QScrollBar* slider : VS)
        sliderValues_.emplace_back(*slider);
    check1Value_.emplace(*Check1);
    text1Box_.emplace(*Text1);
    text2Box_.emplace(*Text2);
    form1_ = std::make_unique<Form1Widget>(static_cast<WindowFace&>(*this));
    fader_ = std::make_unique<FrmFaDeR>(
        FrmFaDeRControls{*this,
                         {&swatchFaces_[0], &swatchFaces_[1], &swatchFaces_[2]},
                         {&sliderValues_[0], &sliderValues_[1], &sliderValues_[2],
                          &sliderValues_[3], &sliderValues_[4], &sliderValues_[5],
                          &sliderValues_[6], &sliderValues_[7], &sliderValues_[8]},
                         *check1Value_,
                         *text1Box_,
                         *text2Box_},
        form1_->Face());
    BindEvents();
    Timer1->start();
}

FrmFaDeRWidget::~FrmFaDeRWidget() = default;

void FrmFaDeRWidget::CreateColorControls()
{
    for (int s = 0; s < 3; ++s) {
        QLabel* swatch =
            Place(new QLabel(this), qPrintable(QString("Label%1").arg(s + 1)), SwatchRect(s));
        swatch->setFrameShape(QFrame::Box);
        swatch->setAutoFillBackground(true);
        SetColor(swatch, QPalette::Window, Qt::black);
        swatches_[s] = swatch;
    }
    for (int i = 0; i < 9; ++i) {
        QScrollBar* slider = Place(new QScrollBar(Qt::Vertical, this),
                                   qPrintable(QString("VS%1").arg(i + 1)), SliderRect(i));
        UseStyle(*slider, new FaderStyle);
        slider->setFocusPolicy(Qt::StrongFocus);  // Tab and a click give it the arrow keys
        slider->setRange(0, 255);
        slider->setTracking(false);  // a thumb drag reports its value when it ends
        VS[i] = slider;
    }
    for (int index : kPointerSliders)
        VS[index - 1]->setCursor(FaderPointer());
}

void FrmFaDeRWidget::CreateLineControls()
{
    Check1 = Place(new QCheckBox("Check1", this), "Check1", kCheck1);
    UseStyle(*Check1, new FaderStyle);
    Check1->setAutoFillBackground(true);
    SetColor(Check1, QPalette::Window, QColor(255, 128, 0));

    Label4 = Place(new QLabel("Wavy Text", this), "Label4", kWavyLabel);
    Label4->setFont(WindowsFont("Times New Roman", 7.5, true));
    SetColor(Label4, QPalette::WindowText, Qt::white);

    Picture1 = Place(new QFrame(this), "Picture1", kPicture1);
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setAutoFillBackground(true);
    SetColor(Picture1, QPalette::Window, Qt::white);
    Picture1->setCursor(Qt::WhatsThisCursor);
    Picture1->installEventFilter(this);

    Text1 = Place(new QLineEdit("Type Here", this), "Text1", kText1);
    // The system's window-frame colour behind the system's window-background colour; Qt has no
    // frame colour, and the window text colour is what the frame colour usually is.
    SetColor(Text1, QPalette::Base, palette().color(QPalette::WindowText));
    SetColor(Text1, QPalette::Text, palette().color(QPalette::Base));
    Text1->setCursor(Qt::IBeamCursor);
    Text1->installEventFilter(this);

    Command1 = Place(new QPushButton("Send", this), "Command1", kSendButton);
    Command1->setDefault(true);
    Command2 = Place(new QPushButton("Show HTML", this), "Command2", kShowHtmlButton);
    Command3 = Place(new QPushButton("About", this), "Command3", kAboutButton);

    Text2 = Place(new QPlainTextEdit(this), "Text2", kText2);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setTabChangesFocus(true);
}

void FrmFaDeRWidget::BindEvents()
{
    static constexpr std::array<void (FrmFaDeR::*)(), 9> kChange = {
        &FrmFaDeR::VS1_Change, &FrmFaDeR::VS2_Change, &FrmFaDeR::VS3_Change,
        &FrmFaDeR::VS4_Change, &FrmFaDeR::VS5_Change, &FrmFaDeR::VS6_Change,
        &FrmFaDeR::VS7_Change, &FrmFaDeR::VS8_Change, &FrmFaDeR::VS9_Change,
    };
    FrmFaDeR* fader = fader_.get();
    for (int i = 0; i < 9; ++i)
        connect(VS[i], &QScrollBar::valueChanged, this, [fader, i] { (fader->*kChange[i])(); });
    connect(Text1, &QLineEdit::textChanged, this, [fader] { fader->Text1_Change(); });
    connect(Text2, &QPlainTextEdit::textChanged, this, [fader] { fader->Text2_Change(); });
    connect(Check1, &QCheckBox::toggled, this, [fader] { fader->Check1_Click(); });
    connect(Timer1, &QTimer::timeout, this, [fader] { fader->Timer1_Timer(); });
    connect(Command1, &QPushButton::clicked, this, [fader] { fader->Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [fader] { fader->Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [fader] { fader->Command3_Click(); });
}

void FrmFaDeRWidget::Start() { fader_->Show(); }

// The window stays up while the exit is announced, and the end of the program takes it down. The
// unload runs after the close has been refused: while a close is under way Qt takes a second close
// as done and takes the window off the screen.
void FrmFaDeRWidget::closeEvent(QCloseEvent* event)
{
    event->ignore();
    QMetaObject::invokeMethod(
        this, [fader = fader_.get()] { fader->Form_Unload(); }, Qt::QueuedConnection);
}

// Enter anywhere in the window clicks the focused button, or else the default button Command1.
void FrmFaDeRWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    (focused ? focused : Command1)->click();
}

bool FrmFaDeRWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        int keyAscii = enter ? 13 : (key->text().isEmpty() ? 0 : key->text().at(0).unicode());
        if (keyAscii == 0)
            return false;
        fader_->Text1_KeyPress(keyAscii);
        return keyAscii == 0;  // the handler ate the key
    }
    if (watched == Picture1 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            Picture1->rect().contains(mouse->position().toPoint()))
            fader_->Picture1_Click();
    }
    return QWidget::eventFilter(watched, event);
}

void FrmFaDeRWidget::Show()
{
    KeepOutOfTaskbar(*this);
    show();
}

void FrmFaDeRWidget::Hide() { hide(); }

void FrmFaDeRWidget::SetWidth(int twips) { setFixedWidth(TwipsToPixels(twips)); }

void FrmFaDeRWidget::ShowMessage(TextView text)
{
    QMessageBox box(QMessageBox::NoIcon, "Velkor", ToQString(text), QMessageBox::Ok, this);
    box.exec();
}

void FrmFaDeRWidget::EndProgram() { QCoreApplication::exit(0); }

}  // namespace velkor
