// The stand-in program as a person sees it: a line sent to the room is drawn in the room's
// transcript in the line's own colours, a wavy line up and down. The picture of the stand-in's
// window stays beside the test program (standin_room.png) for people to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/encoding.h"
#include "client/chat_room.h"
#include "fade/fades.h"
#include "platform/user32.h"
#include "platform/wait.h"
#include "tests/cross/screen_picture.h"
#include "tests/cross/standin_process.h"
#include "win32/backend.h"
#include "win32/edge.h"

namespace velkor::test {
namespace {

using win32::Real;

constexpr char kPictureFile[] = "standin_room.png";
constexpr COLORREF kBlack = 0;

std::string BesideThisProgram(const std::string& name)
{
    char path[MAX_PATH] = {};
    // GetModuleFileNameA fills path and returns its length. Cutting one past the last separator
    // keeps that separator; with none found, npos + 1 is 0 and the name stands alone.
    std::string folder(path, ::GetModuleFileNameA(nullptr, path, MAX_PATH));
    return folder.substr(0, folder.find_last_of("\\/") + 1) + name;
}

// The colour of each "<Font Color=#RRGGBB>" of a chat HTML line, in order.
std::vector<COLORREF> TagColours(const std::string& html)
{
    static const std::string kTag = "<Font Color=#";
    std::vector<COLORREF> colours;
    for (size_t at = html.find(kTag); at != std::string::npos; at = html.find(kTag, at + 1)) {
        const auto rgb =
            static_cast<COLORREF>(std::stoul(html.substr(at + kTag.size(), 6), nullptr, 16));
        // The tag is written red first, while a COLORREF keeps red in its lowest byte, so red and
        // blue change places: FF8000 becomes 0x0080FF.
        colours.push_back(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
    }
    return colours;
}

::RECT ScreenRect(HWND window)
{
    ::RECT rect{};
    ::GetWindowRect(Real(window), &rect);
    return rect;
}

TEST(StandInOnScreen, DrawsSentLinesInTheRoomInTheirColoursAWavyOneUpAndDown)
{
    win32::Backend backend;
    // Declared before the process, so that the limit holds while the program starts and, as locals
    // go in reverse order, while it ends.
    const ScopedWaitLimit limit(10);
    StandInProcess standIn("town-square");
    ASSERT_TRUE(standIn.Running());

    // The two lines fade through different colours, because the search for a colour covers the
    // whole transcript and could not tell which line a shared one came from.
    const std::string sent = TextToAnsi(
        FadeThreeColors(255, 0, 0, 0, 160, 0, 0, 0, 255, u"MMMMMMMMMMMMMMMMMMMMMMMM", false));
    const std::string wavy =
        TextToAnsi(FadeThreeColors(255, 128, 0, 0, 128, 255, 128, 0, 255, u"MMMMMMMM", true));
    for (const std::string& line : {sent, wavy})
        SendChatText(AnsiToText(line));
    ASSERT_TRUE(WaitUntil([&] {
        return standIn.Ask({"lines-said-by", "Velkor"}) == std::vector<std::string>{sent, wavy};
    }));

    const HWND main = FindWindowA("AOL Frame25", nullptr);
    const HWND transcript = FindWindowExA(FindChatRoom(), nullptr, "RICHCNTL", nullptr);
    const HWND people = FindWindowExA(FindChatRoom(), nullptr, "_AOL_Listbox", nullptr);
    const HWND count = FindWindowExA(FindChatRoom(), nullptr, "_AOL_Static", nullptr);
    ASSERT_NE(transcript, nullptr);
    ASSERT_NE(people, nullptr);
    ASSERT_NE(count, nullptr);
    // The picture starts at the frame window's top left corner, so control rectangles are moved
    // from screen coordinates to that origin: a control at 340 in a window at 100 lies at 240.
    const ::RECT window = ScreenRect(main);
    const auto inWindow = [&](HWND control) {
        const ::RECT shown = ScreenRect(control);
        return RECT{shown.left - window.left, shown.top - window.top, shown.right - window.left,
                    shown.bottom - window.top};
    };
    const RECT inTranscript = inWindow(transcript);
    const RECT inPeople = inWindow(people);
    const RECT inCount = inWindow(count);
    const std::vector<COLORREF> colours = TagColours(sent);
    // One tag for each of the 24 letters; the picks below take index 0, 12 and 23.
    ASSERT_EQ(colours.size(), 24u);
    const COLORREF first = colours.front(), middle = colours[colours.size() / 2],
                   last = colours.back();
    // The wavy line's first character follows "<sup>", its third "<sub>".
    const std::vector<COLORREF> wavyColours = TagColours(wavy);
    ASSERT_EQ(wavyColours.size(), 8u);
    const COLORREF raised = wavyColours[0], lowered = wavyColours[2];

    // Kept outside the lambda, so that the last picture taken is still at hand when the wait runs
    // out.
    ScreenPicture picture;
    // Takes a fresh picture at each try. A left edge below 0 means the colour was not found; black
    // stands for the text in the people list and the count.
    const auto drawn = [&] {
        picture = ScreenPicture::Of({window.left, window.top, window.right, window.bottom});
        for (COLORREF colour : {first, middle, last, raised, lowered})
            if (picture.BoundsOf(colour, inTranscript).left < 0)
                return false;
        return picture.BoundsOf(kBlack, inPeople).left >= 0 &&
               picture.BoundsOf(kBlack, inCount).left >= 0;
    };
    const bool allDrawn = WaitUntil(drawn);
    // Saved before the assertion, so that a failed run leaves its picture to look at.
    EXPECT_TRUE(picture.SavePng(BesideThisProgram(kPictureFile)));
    ASSERT_TRUE(allDrawn) << "the lines' colours in the transcript, the names in the people list "
                             "and the people count";
    // From left to right, as the line runs.
    EXPECT_LT(picture.BoundsOf(first, inTranscript).left,
              picture.BoundsOf(middle, inTranscript).left);
    EXPECT_LT(picture.BoundsOf(middle, inTranscript).left,
              picture.BoundsOf(last, inTranscript).left);
    // Picture rows count downwards, so the raised letter has the smaller top.
    EXPECT_LT(picture.BoundsOf(raised, inTranscript).top,
              picture.BoundsOf(lowered, inTranscript).top);
}

}  // namespace
}  // namespace velkor::test
