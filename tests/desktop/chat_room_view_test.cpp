/*
 * Shows a simulated chat room in a ChatRoomView and reads back what the viewer made of it. Lines
 * reach the room as sent chat text, as a member's speech or as the fader window's start banners;
 * the tests then wait, with Qt's events running, until the lines are shown, and look at the text
 * and format of single characters in the document. The last test checks that the viewer refuses to
 * close.
 */
#include "desktop/chat_room_view.h"

#include <gtest/gtest.h>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QWindow>

#include "client/chat_room.h"
#include "desktop/frm_fader.h"
#include "fade/fades.h"
#include "tests/desktop/qt_test_support.h"

namespace velkor {
namespace {

constexpr auto kUp = QTextCharFormat::AlignSuperScript;
constexpr auto kOn = QTextCharFormat::AlignNormal;
constexpr auto kDown = QTextCharFormat::AlignSubScript;

class ChatRoomViewTest : public ::testing::Test {
protected:
    QTextDocument& Transcript() { return *Find<QTextEdit>(view, "Transcript").document(); }
    // Waits (two seconds at most) until the viewer shows that many lines.
    bool ShowsLines(int count)
    {
        return QTest::qWaitFor(
            [&] {
                // An empty document already has one block, so the count alone would be met by a
                // viewer with no line; the last block must hold text as well.
                return Transcript().blockCount() == count &&
                       !Transcript().lastBlock().text().isEmpty();
            },
            2000);
    }
    QTextCharFormat FormatAt(int line, int index)
    {
        QTextCursor cursor(Transcript().findBlockByNumber(line));
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, index);
        // charFormat tells of the character before the cursor, so the cursor steps past the one
        // asked for: index 8 leaves it at 9, reading the H of Hello.
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        return cursor.charFormat();
    }

    // Declared in this order because widgets need the application first, and the view, which is
    // given the harness's world, must go before the harness does.
    QApplication& app = TestApp();
    QtClientHarness harness;
    ChatRoomView view{harness.World()};
};

TEST_F(ChatRoomViewTest, ShowsEachLineInItsColoursWithTheWavyTagsRaisedAndLowered)
{
    view.show();
    SendChatText(FadeThreeColors(255, 0, 0, 0, 255, 0, 0, 0, 255, u"Hello", true));
    harness.FromOutside([](standin::World& world) { world.MemberSays("Guest1", "<b>plain"); });
    ASSERT_TRUE(ShowsLines(2));

    EXPECT_TRUE(view.windowTitle().startsWith(
        "Town Square - chat room of Velkor on the simulated chat client"));
    EXPECT_EQ(Transcript().findBlockByNumber(0).text(), "Velkor:\tHello");
    EXPECT_EQ(Transcript().findBlockByNumber(1).text(), "Guest1:\tplain");
    const int name = 8;  // "Velkor:\t" and "Guest1:\t", in black as untagged text is
    EXPECT_EQ(FormatAt(0, 0).foreground().color(), QColor(Qt::black));
    // Two steps run from red to green and three from green to blue, both runs ending on their full
    // colour: the H is halfway, 808000, and the e full green.
    const struct {
        QColor color;
        QTextCharFormat::VerticalAlignment place;
    } hello[] = {{QColor(0x80, 0x80, 0x00), kUp},
                 {QColor(0x00, 0xFF, 0x00), kOn},
                 {QColor(0x00, 0xAA, 0x55), kDown},
                 {QColor(0x00, 0x55, 0xAA), kOn},
                 {QColor(0x00, 0x00, 0xFF), kUp}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(FormatAt(0, name + i).foreground().color(), hello[i].color) << i;
        EXPECT_EQ(FormatAt(0, name + i).verticalAlignment(), hello[i].place) << i;
    }
    // Each line starts afresh: the second line's bold and colours owe nothing to the first.
    EXPECT_EQ(FormatAt(1, 0).foreground().color(), QColor(Qt::black));
    EXPECT_NE(FormatAt(1, 0).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(1, name).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(1, name).verticalAlignment(), kOn);
}

TEST_F(ChatRoomViewTest, ShowsTheStartBannersAsTheyArrive)
{
    view.show();
    FrmFaDeRWidget window;
    window.Start();
    ASSERT_TRUE(ShowsLines(3));
    EXPECT_TRUE(Transcript().findBlockByNumber(0).text().endsWith(
        " Velkor fader \u2026\u00A8\u00B7\u00A8\u2026"));
    EXPECT_EQ(FormatAt(0, 8).foreground().color(), QColor(0x15, 0x00, 0xEA));
}

TEST_F(ChatRoomViewTest, StaysOpenWhenAskedToClose)
{
    view.show();
    EXPECT_FALSE(view.windowFlags() & Qt::WindowCloseButtonHint);
    ClickCloseBox(view);
    EXPECT_FALSE(view.close());
    EXPECT_TRUE(view.isVisible());
    // The native window must still be there too, not just the widget's visible flag.
    EXPECT_NE(view.windowHandle()->handle(), nullptr);
}

}  // namespace
}  // namespace velkor
