#include "desktop/form1.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "desktop/frm_fader.h"
#include "tests/desktop/qt_test_support.h"

namespace velkor {
namespace {

class AboutTest : public ::testing::Test {
protected:
    void SetUp() override { window.Start(); }

    // Presses About and answers its message box; gives the box's text.
    QString PressAbout()
    {
        auto& Command3 = Find<QPushButton>(window, "Command3");
        return AnswerMessageBox([&] { QTest::mouseClick(&Command3, Qt::LeftButton); });
    }
    static QWidget* AboutWindow()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "Form1")
                return top;
        return nullptr;
    }

    QApplication& app = TestApp();
    QtClientHarness harness;
    FrmFaDeRWidget window;
};

TEST_F(AboutTest, AboutAndExitSwapTheWindowsAndAboutShowsTheSameForm1Again)
{
    EXPECT_EQ(PressAbout(), " Morvane Productions presents...");
    QWidget* form1 = AboutWindow();
    ASSERT_NE(form1, nullptr);
    EXPECT_TRUE(form1->isVisible());
    EXPECT_FALSE(window.isVisible());

    QTest::mouseClick(&Find<QPushButton>(*form1, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(form1->isVisible());
    EXPECT_TRUE(window.isVisible());

    PressAbout();
    EXPECT_EQ(AboutWindow(), form1);
    EXPECT_TRUE(form1->isVisible());
}

TEST_F(AboutTest, Form1HasNoCloseBoxAndAskingItToCloseLeavesLikeExit)
{
    PressAbout();
    QWidget* form1 = AboutWindow();
    ASSERT_NE(form1, nullptr);
    EXPECT_FALSE(form1->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
    // A tool window, like the fader window: neither has an entry in the taskbar.
    EXPECT_EQ(form1->windowType(), Qt::Tool);
    EXPECT_EQ(window.windowType(), Qt::Tool);
    form1->close();
    EXPECT_FALSE(form1->isVisible());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(AboutTest, ClosingTheFaderWindowAfterAVisitToAboutEndsTheProgram)
{
    PressAbout();
    QTest::mouseClick(&Find<QPushButton>(*AboutWindow(), "Command1"), Qt::LeftButton);
    // Run as the program runs: the close arrives in the main event loop, which the end of the
    // program leaves. Should the program not end, the guard ends the loop with 1 after a while.
    QTimer::singleShot(0, &window, [this] { window.close(); });
    QTimer::singleShot(10000, &app, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(AboutWindow()->isVisible());
}

}  // namespace
}  // namespace velkor
