/*
 * Operates the form through its widgets, found by object name, and checks what a user would see:
 * swatch colours, window width and the message box text. Each test gets a newly built window,
 * shown by SetUp before the test body runs.
 */
#include "windows/frm_fader.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/windows/qt_test_support.h"
#include "windows/twips.h"

namespace velkor {
namespace {

class FrmFaDeRTest : public ::testing::Test {
protected:
    void SetUp() override { window.show(); }

    template <typename Control>
    Control& Get(const char* name) { return Find<Control>(window, name); }
    // This is the colour the label is set to, not what is painted; the on-screen test reads the
    // pixels.
    QColor SwatchColor(const char* name) { return Get<QLabel>(name).palette().color(QPalette::Window); }
    // Moves a slider the way its End key does.
    void SlideToTop(const char* name) { QTest::keyClick(&Get<QScrollBar>(name), Qt::Key_End); }

    // Members are built in this order, and Qt needs the application object before the first
    // widget.
    QApplication& app = TestApp();
    FrmFaDeR window;
};

TEST_F(FrmFaDeRTest, ASliderRecoloursItsSwatchAtOnceButNotWhileItsThumbIsDragged)
{
    SlideToTop("VS2");
    EXPECT_EQ(SwatchColor("Label1"), QColor(0, 255, 0));
    EXPECT_EQ(SwatchColor("Label2"), QColor(Qt::black));

    auto& VS7 = Get<QScrollBar>("VS7");
    // While the slider is held down the new position does not reach the swatch; letting go makes
    // it the value, and 200 arrives as the red part of Label3.
    VS7.setSliderDown(true);
    VS7.setSliderPosition(200);
    EXPECT_EQ(SwatchColor("Label3"), QColor(Qt::black));
    VS7.setSliderDown(false);
    EXPECT_EQ(SwatchColor("Label3"), QColor(200, 0, 0));
}

TEST_F(FrmFaDeRTest, TheSwatchesShowTheirColoursOnScreen)
{
    // VS1 is the red of Label1, VS5 the green of Label2, VS7 and VS9 the red and blue of Label3,
    // hence its magenta.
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
        // Widget geometry is in logical pixels and the image in device pixels: at a ratio of 2,
        // the centre (50, 20) is read at (100, 40).
        EXPECT_EQ(screen.pixelColor(centre * screen.devicePixelRatio()), color) << swatch;
    }
}

TEST_F(FrmFaDeRTest, ShowHtmlWidensTheWindowOverText2AndStaysWide)
{
    auto& Text2 = Get<QPlainTextEdit>("Text2");
    EXPECT_GE(Text2.x(), window.width());
    // The second press shows that the button does not toggle the width back or add to it.
    for (int press = 0; press < 2; ++press) {
        QTest::mouseClick(&Get<QPushButton>("Command2"), Qt::LeftButton);
        EXPECT_EQ(window.width(), TwipsToPixels(3504));
    }
    EXPECT_LE(Text2.geometry().right(), window.width());
}

TEST_F(FrmFaDeRTest, Picture1AsksWhat)
{
    auto& Picture1 = Get<QWidget>("Picture1");
    EXPECT_EQ(AnswerMessageBox([&] { QTest::mouseClick(&Picture1, Qt::LeftButton); }), "huh?");
}

}  // namespace
}  // namespace velkor
