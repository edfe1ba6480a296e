/*
 * Drives the fader window the way a user does, with keys and clicks, and checks its swatches, its
 * HTML box, its layout and the lines it sends to a simulated client. The window refreshes Text2 on
 * Timer1, so tests of the fade change an input, wait for a tick and then compare. Each test gets a
 * fresh window, started in SetUp, and finds controls by object name. Looks are checked on grabbed
 * pictures, as a right value does not prove that it is painted.
 */
#include "desktop/frm_fader.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTimer>

#include "desktop/qt_text.h"
#include "desktop/twips.h"
#include "tests/desktop/qt_test_support.h"

namespace velkor {
namespace {

// The chat HTML of text with one colour tag (RRGGBB) per character and, if wavy, the wavy cycle.
QString Tagged(const QString& text, const std::vector<QString>& colors, bool wavy = false)
{
    // The cycle has four steps, up, back, down, back, so the fifth character goes up again. A
    // missing colour makes at() throw rather than read past the end.
    static const char* const kCycle[] = {"<sup>", "</sup>", "<sub>", "</sub>"};
    QString html;
    for (int i = 0; i < text.size(); ++i)
        html += "<Font Color=#" + colors.at(static_cast<size_t>(i)) + ">" +
                (wavy ? kCycle[i % 4] : "") + text[i];
    return html;
}

const std::vector<QString> kNineBlack(9, "000000");

// Public, because the lambdas in the tests' tables reach the members through a FrmFaDeRWidgetTest
// reference, which a derived test class could not do with protected ones.
class FrmFaDeRWidgetTest : public ::testing::Test {
public:
    void SetUp() override { window.Start(); }

    template <typename Control>
    Control& Get(const char* name)
    {
        return Find<Control>(window, name);
    }
    QColor SwatchColor(const char* name)
    {
        return Get<QLabel>(name).palette().color(QPalette::Window);
    }
    // Moves a slider the way its End key does.
    void SlideToTop(const char* name) { QTest::keyClick(&Get<QScrollBar>(name), Qt::Key_End); }
    // Waits (a second at most) for the next tick of Timer1, which has run when the spy hears it.
    void Tick() { ASSERT_TRUE(QSignalSpy(&Get<QTimer>("Timer1"), &QTimer::timeout).wait(1000)); }
    QString Text2() { return Get<QPlainTextEdit>("Text2").toPlainText(); }
    std::vector<Text> Lines() { return harness.ChatLines(); }

    // The application must exist before the widgets; the window comes last, so that it goes while
    // the client still stands.
    QApplication& app = TestApp();
    QtClientHarness harness;
    FrmFaDeRWidget window;
};

// An idle tick leaves Text2 alone; each change of what the fade or Text2 holds brings the fade
// back into Text2 on the next tick.
TEST_F(FrmFaDeRWidgetTest, EachChangeOfTheFadesInputsOrOfText2ReachesText2OnTheNextTick)
{
    // VS2 at its end makes the first swatch full green, the others stay black. The first four of
    // nine characters step down to black, 255 times 3/4, 2/4, 1/4 and 0, giving BF, 80, 40 and 00;
    // the other five go from black to black.
    const std::vector<QString> green = {"00BF00", "008000", "004000", "000000", "000000",
                                        "000000", "000000", "000000", "000000"};
    // The changes build on one another, so the order of the entries matters: once Check1 is ticked
    // the later results are wavy, and the typed mark stays, making ten characters.
    const struct {
        const char* change;
        std::function<void(FrmFaDeRWidgetTest&)> make;
        QString html;
    } changes[] = {
        {"a slider up", [](FrmFaDeRWidgetTest& t) { t.SlideToTop("VS2"); },
         Tagged("Type Here", green)},
        {"the slider back",
         [](FrmFaDeRWidgetTest& t) { QTest::keyClick(&t.Get<QScrollBar>("VS2"), Qt::Key_Home); },
         Tagged("Type Here", kNineBlack)},
        {"Check1 ticked",
         [](FrmFaDeRWidgetTest& t) {
             QTest::mouseClick(&t.Get<QCheckBox>("Check1"), Qt::LeftButton);
         },
         Tagged("Type Here", kNineBlack, true)},
        {"a key typed",
         [](FrmFaDeRWidgetTest& t) {
             QTest::keyClick(&t.Get<QLineEdit>("Text1"), Qt::Key_End);
             QTest::keyClicks(&t.Get<QLineEdit>("Text1"), "!");
         },
         Tagged("Type Here!", std::vector<QString>(10, "000000"), true)},
        {"Text2 edited",
         [](FrmFaDeRWidgetTest& t) {
             t.Get<QPlainTextEdit>("Text2").setPlainText("edited by hand");
         },
         Tagged("Type Here!", std::vector<QString>(10, "000000"), true)},
    };
    Tick();
    for (const auto& [change, make, html] : changes) {
        // A tick of its own before the change, so that the result comes from this change and not
        // from one still waiting.
        Tick();
        make(*this);
        Tick();
        EXPECT_EQ(Text2(), html) << change;
    }
}

TEST_F(FrmFaDeRWidgetTest, EachSliderSetsItsComponentOfTheSwatchAboveIt)
{
    // Sliders stay where they were put, so a swatch gathers its components: red, then yellow with
    // green added, then white with blue.
    const struct {
        const char* slider;
        const char* swatch;
        QColor color;
    } cases[] = {
        {"VS1", "Label1", QColor(255, 0, 0)},     {"VS2", "Label1", QColor(255, 255, 0)},
        {"VS3", "Label1", QColor(255, 255, 255)}, {"VS4", "Label2", QColor(255, 0, 0)},
        {"VS5", "Label2", QColor(255, 255, 0)},   {"VS6", "Label2", QColor(255, 255, 255)},
        {"VS7", "Label3", QColor(255, 0, 0)},     {"VS8", "Label3", QColor(255, 255, 0)},
        {"VS9", "Label3", QColor(255, 255, 255)},
    };
    for (const auto& [slider, swatch, color] : cases) {
        SlideToTop(slider);
        EXPECT_EQ(SwatchColor(swatch), color) << slider;
    }
}

TEST_F(FrmFaDeRWidgetTest, ASwatchWaitsForTheEndOfAThumbDrag)
{
    auto& VS7 = Get<QScrollBar>("VS7");
    // Stands for the mouse button held on the thumb; the release below is what lets 200 through to
    // the swatch.
    VS7.setSliderDown(true);
    VS7.setSliderPosition(200);
    EXPECT_EQ(SwatchColor("Label3"), QColor(Qt::black));
    VS7.setSliderDown(false);
    EXPECT_EQ(SwatchColor("Label3"), QColor(200, 0, 0));
}

TEST_F(FrmFaDeRWidgetTest, TheSwatchesShowTheirColoursOnScreen)
{
    // A different mix for each swatch: red from VS1, green from VS5, and red with blue from VS7
    // and VS9, so swapped components would show.
    for (const char* slider : {"VS1", "VS5", "VS7", "VS9"})
        SlideToTop(slider);
    const QImage screen = window.grab().toImage();
    const struct {
        const char* swatch;
        QColor color;
    } expected[] = {
        {"Label1", QColor(255, 0, 0)},
        {"Label2", QColor(0, 255, 0)},
        {"Label3", QColor(255, 0, 255)},
    };
    for (const auto& [swatch, color] : expected) {
        const QPoint centre = Get<QLabel>(swatch).geometry().center();
        // The picture is in device pixels and the geometry in logical ones: at a ratio of 2 the
        // centre (40, 30) is read at (80, 60).
        EXPECT_EQ(screen.pixelColor(centre * screen.devicePixelRatio()), color) << swatch;
    }
}

// Tab goes round the window's controls and out of Text2 (a tab is no part of chat HTML); a slider
// with the focus answers the keys as a scroll bar does: an arrow moves one, a page key ten, Home
// and End to the ends, the up keys towards 0 at the top.
TEST_F(FrmFaDeRWidgetTest, TabLeavesText2ForTheFirstSliderWhichAnswersTheArrowAndPageKeys)
{
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto& Text2 = Get<QPlainTextEdit>("Text2");
    Text2.setFocus();
    const QString html = Text2.toPlainText();
    QTest::keyClick(&Text2, Qt::Key_Tab);
    EXPECT_EQ(Text2.toPlainText(), html);
    auto& VS1 = Get<QScrollBar>("VS1");
    ASSERT_EQ(QApplication::focusWidget(), &VS1);

    // The values follow from one another, starting at 0: an arrow down gives 1, a page down 11, an
    // arrow up 10, a page up 0.
    const struct {
        Qt::Key key;
        int value;
    } keys[] = {{Qt::Key_Down, 1},   {Qt::Key_PageDown, 11}, {Qt::Key_Up, 10},
                {Qt::Key_PageUp, 0}, {Qt::Key_End, 255},     {Qt::Key_Home, 0}};
    for (const auto& [key, value] : keys) {
        // Sent to whatever has the focus, so a key that moved it off VS1 would show at the next
        // key.
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(VS1.value(), value) << key;
        EXPECT_EQ(SwatchColor("Label1"), QColor(value, 0, 0)) << key;
    }
}

// The thumb stands out from the track, at the top for 0 and at the bottom for 255.
TEST_F(FrmFaDeRWidgetTest, ASlidersThumbCanBeSeenWhereItsValuePutsIt)
{
    auto& VS1 = Get<QScrollBar>("VS1");
    // QScrollBar's own way to fill the option is protected, so the fields the style needs to place
    // the thumb are copied by hand.
    const auto thumbRect = [&] {
        QStyleOptionSlider option;
        option.initFrom(&VS1);
        option.orientation = Qt::Vertical;
        option.minimum = VS1.minimum();
        option.maximum = VS1.maximum();
        option.sliderPosition = VS1.sliderPosition();
        option.sliderValue = VS1.value();
        option.pageStep = VS1.pageStep();
        option.singleStep = VS1.singleStep();
        return VS1.style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                           QStyle::SC_ScrollBarSlider, &VS1);
    };
    // The thumb's lower edge is its shadow, much darker than the track beside the thumb.
    for (int value : {0, 255}) {
        VS1.setValue(value);
        const QRect thumb = thumbRect();
        ASSERT_FALSE(thumb.isEmpty()) << value;
        // Both sides are truth values: at 0 the centre must lie in the upper half, at 255 it must
        // not.
        EXPECT_EQ(value == 0, thumb.center().y() < VS1.height() / 2) << value;
        const QImage picture = VS1.grab().toImage();
        const qreal scale = picture.devicePixelRatio();
        const QColor shadow =
            picture.pixelColor(QPoint(thumb.center().x(), thumb.bottom()) * scale);
        // Two pixels off the thumb on its free side: below it at 0, above it at 255, where there
        // is track left.
        const int trackY = value == 0 ? thumb.bottom() + 2 : thumb.top() - 2;
        const QColor track = picture.pixelColor(QPoint(thumb.center().x(), trackY) * scale);
        EXPECT_GT(track.lightness() - shadow.lightness(), 80) << value;
    }
}

// The check box shows all of its box, and a tick in it when ticked.
TEST_F(FrmFaDeRWidgetTest, Check1ShowsItsWholeBoxAndTheTickInIt)
{
    auto& Check1 = Get<QCheckBox>("Check1");
    QStyleOptionButton option;
    option.initFrom(&Check1);
    const QRect box =
        Check1.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &Check1);
    EXPECT_TRUE(Check1.rect().contains(box))
        << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
    const QImage unticked = Check1.grab().toImage();
    Check1.setChecked(true);
    EXPECT_NE(Check1.grab().toImage(), unticked);
}

TEST_F(FrmFaDeRWidgetTest, TickingWavyTextBringsTheWavyTagsOnTheNextTick)
{
    QTest::mouseClick(&Get<QCheckBox>("Check1"), Qt::LeftButton);
    ASSERT_TRUE(Get<QCheckBox>("Check1").isChecked());
    Tick();
    EXPECT_EQ(Text2(), Tagged("Type Here", kNineBlack, true));
}

TEST_F(FrmFaDeRWidgetTest, SendAndEnterEachSendTheLineOnceEmptyText1AndKeepText2)
{
    const struct {
        const char* way;
        std::function<void(FrmFaDeRWidgetTest&)> send;
    } ways[] = {
        {"Send",
         [](FrmFaDeRWidgetTest& t) {
             QTest::mouseClick(&t.Get<QPushButton>("Command1"), Qt::LeftButton);
         }},
        {"Enter in Text1",
         [](FrmFaDeRWidgetTest& t) {
             QTest::keyClick(&t.Get<QLineEdit>("Text1"), Qt::Key_Return);
         }},
        {"Enter on a slider",
         [](FrmFaDeRWidgetTest& t) { QTest::keyClick(&t.Get<QScrollBar>("VS4"), Qt::Key_Enter); }},
    };
    for (const auto& [way, send] : ways) {
        // A different text for each way, so a line left from the way before cannot pass for the
        // new one.
        Get<QLineEdit>("Text1").setText(way);
        Tick();
        const QString html = Text2();
        // Counted afresh, as the start banners and earlier sends are already in the room.
        const size_t before = Lines().size();
        send(*this);
        ASSERT_EQ(Lines().size(), before + 1) << way;
        EXPECT_EQ(Lines().back(), u"Velkor:\t" + ToText(html)) << way;
        EXPECT_EQ(Get<QLineEdit>("Text1").text(), "") << way;
        // Text1 is empty now; the tick must leave the sent HTML in Text2 rather than put an empty
        // fade there.
        Tick();
        EXPECT_EQ(Text2(), html) << way;
    }
}

TEST_F(FrmFaDeRWidgetTest, EachControlSitsWhereTheLayoutPutsIt)
{
    std::vector<std::pair<QString, TwipsRect>> places = {
        {"Check1", kCheck1},        {"Label4", kWavyLabel},    {"Picture1", kPicture1},
        {"Text1", kText1},          {"Command1", kSendButton}, {"Command2", kShowHtmlButton},
        {"Command3", kAboutButton}, {"Text2", kText2},
    };
    // Indexes start at 0 and control names at 1, so SwatchRect(0) is the place of Label1.
    for (int i = 0; i < 3; ++i)
        places.emplace_back(QString("Label%1").arg(i + 1), SwatchRect(i));
    for (int i = 0; i < 9; ++i)
        places.emplace_back(QString("VS%1").arg(i + 1), SliderRect(i));
    for (const auto& [name, place] : places)
        EXPECT_EQ(Get<QWidget>(qPrintable(name)).geometry(), InPixels(place)) << qPrintable(name);
    EXPECT_EQ(window.size(), InPixels(kFaderWindow).size());
}

TEST_F(FrmFaDeRWidgetTest, ShowHtmlWidensTheWindowOverText2AndStaysWide)
{
    auto& Text2 = Get<QPlainTextEdit>("Text2");
    // Text2 is there from the start, but lies past the window's right edge until Command2 widens
    // the window.
    EXPECT_GE(Text2.x(), window.width());
    // Pressed twice, as the second press must not narrow the window again.
    for (int press = 0; press < 2; ++press) {
        QTest::mouseClick(&Get<QPushButton>("Command2"), Qt::LeftButton);
        EXPECT_EQ(window.width(), TwipsToPixels(3504));
    }
    EXPECT_LE(Text2.geometry().right(), window.width());
}

TEST_F(FrmFaDeRWidgetTest, Picture1AsksWhat)
{
    auto& Picture1 = Get<QWidget>("Picture1");
    // The click is passed as a function, so that the helper can answer the box that opens during
    // it.
    EXPECT_EQ(AnswerMessageBox([&] { QTest::mouseClick(&Picture1, Qt::LeftButton); }), "huh?");
}

}  // namespace
}  // namespace velkor
