/*
 * Checks how the fader window and the Form1 window trade places, and that closing the fader takes
 * both down. SetUp shows the fader first, so its load and banners are over before a test begins.
 * Command3_Click leads to Form1, Command1_Click leads back, and Form_Unload ends the program from
 * either state.
 */
#include "fader/form1.h"

#include <gtest/gtest.h>

#include "tests/fader/memory_face.h"
#include "tests/support/client_harness.h"

namespace velkor {
namespace {

class AboutTest : public ::testing::Test {
protected:
    void SetUp() override { face.fader.Show(); }

    test::ClientHarness harness;
    test::MemoryFace face;
};

TEST_F(AboutTest, AboutAsksFirstThenSwapsTheWindowsAndExitSwapsThemBack)
{
    face.fader.Command3_Click();
    EXPECT_EQ(face.window.messages, std::vector<Text>{u" Morvane Productions presents..."});
    EXPECT_TRUE(face.form1Window.visible);
    EXPECT_FALSE(face.window.visible);

    face.form1.Command1_Click();
    EXPECT_FALSE(face.form1Window.visible);
    EXPECT_TRUE(face.window.visible);

    // A second visit shows that Exit leaves Form1 able to open again.
    face.fader.Command3_Click();
    EXPECT_TRUE(face.form1Window.visible);
    EXPECT_FALSE(face.window.visible);
}

// Exit shows the fader window again without loading it a second time.
TEST_F(AboutTest, ExitDoesNotAnnounceTheProgramAgain)
{
    // Taken after SetUp, so the load's banners are already counted.
    const size_t lines = harness.ChatLines().size();
    face.fader.Command3_Click();
    face.form1.Command1_Click();
    EXPECT_EQ(harness.ChatLines().size(), lines);
}

TEST_F(AboutTest, ClosingTheFaderWindowAfterAVisitToAboutEndsTheProgram)
{
    face.fader.Command3_Click();
    face.form1.Command1_Click();
    face.fader.Form_Unload();
    EXPECT_EQ(face.window.ends, 1);
    EXPECT_FALSE(face.window.visible);
    EXPECT_FALSE(face.form1Window.visible);
}

TEST_F(AboutTest, ClosingTheFaderWindowWhileAboutIsOpenTakesForm1Down)
{
    face.fader.Command3_Click();
    // No Exit comes first, so Form_Unload itself has to hide Form1; EndProgram here just counts.
    face.fader.Form_Unload();
    EXPECT_EQ(face.window.ends, 1);
    EXPECT_FALSE(face.form1Window.visible);
}

}  // namespace
}  // namespace velkor
