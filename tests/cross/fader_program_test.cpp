// velkor.exe on the real window system: the stand-in program runs on a world where the user is in
// a chat room, velkor.exe beside it, and the test drives the fader's windows from outside with the
// messages a user's hands make, then checks what arrived in the room and what the screen shows. A
// screenshot of each state goes to the build's screenshots/ folder.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "base/encoding.h"
#include "fade/color.h"
#include "fade/fades.h"
#include "fader/announcements.h"
#include "fader/window_layouts.h"
#include "tests/cross/screen_picture.h"
#include "tests/cross/standin_process.h"
#include "win32/edge.h"
#include "win32_fader/control_ids.h"

namespace velkor::test {
namespace {

constexpr ::DWORD kStartMilliseconds = 20000;
constexpr ::DWORD kStepMilliseconds = 5000;
constexpr ::DWORD kEndMilliseconds = 20000;
constexpr ::UINT kReplyMilliseconds = 5000;
constexpr char kUserPrefix[] = "Velkor:\t";  // the town square's user, as the room records lines

std::string BesideThisProgram(const std::string& relative)
{
    char path[MAX_PATH] = {};
    const ::DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    folder.resize(folder.find_last_of("\\/") + 1);
    return folder + relative;
}

// Polls the condition every 20 ms until it holds or the time is up.
bool WaitFor(const std::function<bool()>& condition, ::DWORD milliseconds = kStepMilliseconds)
{
    const ::DWORD start = ::GetTickCount();
    while (!condition()) {
        if (::GetTickCount() - start > milliseconds)
            return false;
        ::Sleep(20);
    }
    return true;
}

// The installed velkor.exe in the folder VELKOR_PROGRAM_FOLDER names, else the build's.
std::string FaderPath()
{
    if (const char* installed = std::getenv("VELKOR_PROGRAM_FOLDER"))
        return std::string(installed) + "\\velkor.exe";
    return BesideThisProgram(VELKOR_FADER_PROGRAM);
}

// velkor.exe, started for the life of the object; ended if it is still running then.
class FaderProcess {
public:
    FaderProcess()
    {
        EndEarlierPrograms(kFaderClass, false);
        std::string commandLine = "\"" + FaderPath() + "\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        if (!::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &startup, &started))
            return;
        ::CloseHandle(started.hThread);
        process_ = started.hProcess;
        id_ = started.dwProcessId;
    }
    ~FaderProcess()
    {
        if (!process_)
            return;
        if (!Ended(0))
            ::TerminateProcess(process_, 1);
        ::CloseHandle(process_);
    }
    FaderProcess(const FaderProcess&) = delete;
    FaderProcess& operator=(const FaderProcess&) = delete;

    bool Started() const { return process_ != nullptr; }
    ::DWORD Id() const { return id_; }
    bool Ended(::DWORD milliseconds) const
    {
        return ::WaitForSingleObject(process_, milliseconds) == WAIT_OBJECT_0;
    }
    ::DWORD ExitCode() const
    {
        ::DWORD code = 0;
        ::GetExitCodeProcess(process_, &code);
        return code;
    }

    // The process's top-level window of the class and caption; null when there is none.
    ::HWND Window(const char* className, const char* caption) const
    {
        ::HWND window = nullptr;
        while ((window = ::FindWindowExA(nullptr, window, className, caption))) {
            ::DWORD owner = 0;
            ::GetWindowThreadProcessId(window, &owner);
            if (owner == id_)
                return window;
        }
        return nullptr;
    }

private:
    ::HANDLE process_ = nullptr;
    ::DWORD id_ = 0;
};

std::string TextOf(::HWND control)
{
    char text[65536] = {};
    ::DWORD_PTR length = 0;
    if (!::SendMessageTimeoutA(control, WM_GETTEXT, sizeof text, reinterpret_cast<::LPARAM>(text),
                               SMTO_ABORTIFHUNG, kReplyMilliseconds, &length))
        return {};
    return std::string(text, length);
}

// The lines the user said in the room, oldest first.
std::vector<std::string> LinesOfUser(StandInProcess& standIn)
{
    std::vector<std::string> lines;
    for (const std::string& line : standIn.Ask({"chat-lines"}))
        if (line.rfind(kUserPrefix, 0) == 0)
            lines.push_back(line.substr(sizeof kUserPrefix - 1));
    return lines;
}

std::vector<std::string> InAnsi(const Announcement& lines)
{
    return {TextToAnsi(lines[0]), TextToAnsi(lines[1]), TextToAnsi(lines[2])};
}

// What a user's hands do.
void Click(::HWND button) { ::PostMessageA(button, BM_CLICK, 0, 0); }

void ClickAt(::HWND control, int x, int y)
{
    ::PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    ::PostMessageA(control, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void Type(::HWND edit, const std::string& text)
{
    for (unsigned char c : text)
        ::PostMessageA(edit, WM_CHAR, c, 1);
}

// The key as the keyboard posts it; the program's message loop makes the character of it.
void PressEnter(::HWND control)
{
    ::PostMessageA(control, WM_KEYDOWN, VK_RETURN, 1);
    ::PostMessageA(control, WM_KEYUP, VK_RETURN, 0xC0000001);
}

void Scroll(::HWND window, ::HWND bar, int code, int position = 0)
{
    ::PostMessageA(window, WM_VSCROLL, MAKEWPARAM(code, position), reinterpret_cast<::LPARAM>(bar));
}

int Position(::HWND bar) { return static_cast<int>(::SendMessageA(bar, SBM_GETPOS, 0, 0)); }

::SIZE ClientSize(::HWND window)
{
    ::RECT client{};
    ::GetClientRect(window, &client);
    return {client.right, client.bottom};
}

// Where the window is on the screen.
RECT AreaOf(::HWND window)
{
    ::RECT place{};
    ::GetWindowRect(window, &place);
    return {place.left, place.top, place.right, place.bottom};
}

// The colour in the middle of a control, as the screen shows it.
ColorValue ColorInside(::HWND control)
{
    const RECT area = AreaOf(control);
    const int x = (area.left + area.right) / 2;
    const int y = (area.top + area.bottom) / 2;
    return static_cast<ColorValue>(ScreenPicture::Of({x, y, x + 1, y + 1}).At(0, 0));
}

void KeepScreenshot(::HWND window, const std::string& name)
{
    const std::string path = BesideThisProgram(VELKOR_SCREENSHOTS) + "/" + name + ".png";
    EXPECT_TRUE(ScreenPicture::Of(AreaOf(window)).SavePng(path)) << path;
}

// Twips to pixels at the display's dots per inch.
int Pixels(int twips, int axis)
{
    const ::HDC screen = ::GetDC(nullptr);
    const int dots = ::GetDeviceCaps(screen, axis);
    ::ReleaseDC(nullptr, screen);
    return static_cast<int>(std::nearbyint(twips * dots / 1440.0));
}

// The message box the fader shows, once it is up; its text; and its OK button pressed.
::HWND MessageBoxOf(const FaderProcess& fader)
{
    ::HWND box = nullptr;
    WaitFor([&] { return (box = fader.Window("#32770", kMessageTitle)) != nullptr; });
    return box;
}

std::string MessageOf(::HWND box) { return TextOf(::GetDlgItem(box, 0xFFFF)); }

class FaderProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(standIn.Running());
        ASSERT_TRUE(fader.Started());
    }

    ::HWND Control(int id) const { return ::GetDlgItem(window, id); }

    // Every control of the fader window sits where the layout puts it, in the window's client area.
    void ExpectPlacedAsLaidOut() const
    {
        std::vector<std::pair<int, TwipsRect>> places = {
            {kCheck1Id, kCheck1},        {kLabel4Id, kWavyLabel},    {kPicture1Id, kPicture1},
            {kText1Id, kText1},          {kCommand1Id, kSendButton}, {kCommand2Id, kShowHtmlButton},
            {kCommand3Id, kAboutButton}, {kText2Id, kText2},
        };
        for (int i = 0; i < 3; ++i)
            places.emplace_back(SwatchId(i), SwatchRect(i));
        for (int i = 0; i < 9; ++i)
            places.emplace_back(SliderId(i), SliderRect(i));
        for (const auto& [id, place] : places) {
            ::RECT rect{};
            ::GetWindowRect(Control(id), &rect);
            ::MapWindowPoints(nullptr, window, reinterpret_cast<::POINT*>(&rect), 2);
            EXPECT_EQ(rect.left, Pixels(place.left, LOGPIXELSX)) << "control " << id;
            EXPECT_EQ(rect.top, Pixels(place.top, LOGPIXELSY)) << "control " << id;
            EXPECT_EQ(rect.right - rect.left, Pixels(place.width, LOGPIXELSX)) << "control " << id;
            EXPECT_EQ(rect.bottom - rect.top, Pixels(place.height, LOGPIXELSY)) << "control " << id;
        }
    }

    // The fade of the line with the sliders' positions, as the room receives it.
    std::string FadeOfSliders(const std::string& line, bool wavy) const
    {
        std::array<Component, 9> v{};
        for (int i = 0; i < 9; ++i)
            v[i] = static_cast<Component>(Position(Control(SliderId(i))));
        return TextToAnsi(FadeThreeColors(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                                          AnsiToText(line), wavy));
    }

    ColorValue SwatchOfSliders(int swatch) const
    {
        const auto value = [&](int k) { return Position(Control(SliderId(3 * swatch + k))); };
        return MakeColor(value(0), value(1), value(2));
    }

    // Waits for the room to hold that many lines of the user's; gives the lines it holds.
    std::vector<std::string> UserLinesOnceThereAre(size_t count, ::DWORD milliseconds)
    {
        std::vector<std::string> lines;
        WaitFor([&] { return (lines = LinesOfUser(standIn)).size() >= count; }, milliseconds);
        return lines;
    }

    StandInProcess standIn{"town-square"};
    FaderProcess fader;
    ::HWND window = nullptr;
};

TEST_F(FaderProgram, AnnouncesSendsFadedLinesShowsItsColoursAndTheAboutWindowAndAnnouncesItsEnd)
{
    const std::string caption = TextToAnsi(kFaderCaption);
    // The window shows once the start banners have gone out, in order.
    ASSERT_TRUE(WaitFor(
        [&] {
            window = fader.Window(kFaderClass, caption.c_str());
            return window && ::IsWindowVisible(window);
        },
        kStartMilliseconds));
    const std::vector<std::string> start = InAnsi(StartAnnouncement());
    ASSERT_EQ(LinesOfUser(standIn), start);
    // The fade of this build rounds as everywhere: the first two colours of banner 1.
    EXPECT_EQ(start[0].rfind("<Font Color=#1500EA>\x85<Font Color=#2A00D4>\xA8", 0), 0u)
        << start[0];
    const ::SIZE first = ClientSize(window);
    EXPECT_EQ(first.cx, Pixels(kFaderWindow.width, LOGPIXELSX));
    EXPECT_EQ(first.cy, Pixels(kFaderWindow.height, LOGPIXELSY));
    EXPECT_TRUE(::GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(::GetWindowLongA(window, GWL_STYLE) & (WS_MAXIMIZEBOX | WS_THICKFRAME));
    ExpectPlacedAsLaidOut();
    ASSERT_TRUE(WaitFor([&] { return !TextOf(Control(kText2Id)).empty(); }));
    EXPECT_EQ(TextOf(Control(kText2Id)), FadeOfSliders("Type Here", false));
    KeepScreenshot(window, "1-started");

    {
        SCOPED_TRACE(
            "each swatch shows the colour of its sliders, and not while a thumb is dragged");
        Scroll(window, Control(SliderId(0)), SB_LINEDOWN);
        Scroll(window, Control(SliderId(0)), SB_LINEDOWN);
        Scroll(window, Control(SliderId(0)), SB_LINEUP);
        Scroll(window, Control(SliderId(1)), SB_THUMBPOSITION, 255);
        Scroll(window, Control(SliderId(3)), SB_PAGEDOWN);
        Scroll(window, Control(SliderId(5)), SB_BOTTOM);
        Scroll(window, Control(SliderId(4)), SB_THUMBPOSITION, 90);
        Scroll(window, Control(SliderId(6)), SB_THUMBPOSITION, 255);
        Scroll(window, Control(SliderId(7)), SB_THUMBTRACK, 200);
        Scroll(window, Control(SliderId(8)), SB_THUMBPOSITION, 128);
        const std::array<int, 9> expected = {1, 255, 0, 10, 90, 255, 255, 0, 128};
        ASSERT_TRUE(WaitFor([&] { return Position(Control(SliderId(8))) == 128; }));
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(Position(Control(SliderId(i))), expected[i]) << "VS" << i + 1;
        for (int s = 0; s < 3; ++s) {
            const ColorValue color = SwatchOfSliders(s);
            EXPECT_TRUE(WaitFor([&] { return ColorInside(Control(SwatchId(s))) == color; }))
                << "Label" << s + 1 << " shows " << std::hex << ColorInside(Control(SwatchId(s)))
                << ", not " << color;
        }
        Scroll(window, Control(SliderId(7)), SB_THUMBPOSITION, 200);
        EXPECT_TRUE(WaitFor([&] { return ColorInside(Control(SwatchId(2))) == 0x80C8FF; }));
        KeepScreenshot(window, "2-sliders");
    }

    const ::HWND Text1 = Control(kText1Id);
    const ::HWND Text2 = Control(kText2Id);
    {
        SCOPED_TRACE("a typed line arrives as the fade of the sliders, twice on two Sends");
        ::SendMessageTimeoutA(Text1, WM_SETTEXT, 0, reinterpret_cast<::LPARAM>(""),
                              SMTO_ABORTIFHUNG, kReplyMilliseconds, nullptr);
        Type(Text1, "Hello, town!");
        const std::string html = FadeOfSliders("Hello, town!", false);
        ASSERT_TRUE(WaitFor([&] { return TextOf(Text2) == html; })) << TextOf(Text2);
        KeepScreenshot(window, "3-typed");
        Click(Control(kCommand1Id));
        EXPECT_EQ(UserLinesOnceThereAre(4, kStepMilliseconds).back(), html);
        EXPECT_TRUE(WaitFor([&] { return TextOf(Text1).empty(); }));
        Click(Control(kCommand1Id));
        const std::vector<std::string> lines = UserLinesOnceThereAre(5, kStepMilliseconds);
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[3], html);
        EXPECT_EQ(lines[4], html);
    }
    {
        SCOPED_TRACE("Check1 makes the line wavy; one Enter in Text1 sends it once");
        Click(Control(kCheck1Id));
        Type(Text1, "Waves");
        const std::string wavy = FadeOfSliders("Waves", true);
        ASSERT_NE(wavy.find("<sup>"), std::string::npos);
        ASSERT_TRUE(WaitFor([&] { return TextOf(Text2) == wavy; })) << TextOf(Text2);
        PressEnter(Text1);
        EXPECT_EQ(UserLinesOnceThereAre(6, kStepMilliseconds).back(), wavy);
        // Enter elsewhere in the window clicks the default button, Send, once.
        PressEnter(Control(SliderId(0)));
        const std::vector<std::string> lines = UserLinesOnceThereAre(7, kStepMilliseconds);
        ::Sleep(300);  // time for a second sending, which must not come
        EXPECT_EQ(LinesOfUser(standIn).size(), 7u);
        EXPECT_EQ(lines.back(), wavy);
    }
    {
        SCOPED_TRACE("Show HTML widens the window to uncover Text2");
        Click(Control(kCommand2Id));
        ASSERT_TRUE(WaitFor([&] {
            return ClientSize(window).cx == Pixels(kFaderWidthShowingHtml, LOGPIXELSX);
        })) << ClientSize(window).cx;
        EXPECT_EQ(ClientSize(window).cy, first.cy);
        ::Sleep(200);  // the wider window's first painting
        KeepScreenshot(window, "4-show-html");
    }
    {
        SCOPED_TRACE("Picture1 asks huh?");
        ClickAt(Control(kPicture1Id), 5, 5);
        const ::HWND box = MessageBoxOf(fader);
        ASSERT_TRUE(box);
        EXPECT_EQ(MessageOf(box), "huh?");
        ::Sleep(200);
        KeepScreenshot(box, "5-huh");
        Click(::GetDlgItem(box, IDOK));
        EXPECT_TRUE(WaitFor([&] { return !::IsWindow(box); }));
    }
    const std::string aboutCaption = TextToAnsi(kAboutCaption);
    ::HWND form1 = nullptr;
    {
        SCOPED_TRACE("About: the message, then Form1 shown and FrmFaDeR hidden; Exit goes back");
        Click(Control(kCommand3Id));
        const ::HWND box = MessageBoxOf(fader);
        ASSERT_TRUE(box);
        EXPECT_EQ(MessageOf(box), " Morvane Productions presents...");
        EXPECT_TRUE(::IsWindowVisible(window));
        ::Sleep(200);
        KeepScreenshot(box, "6-about-message");
        Click(::GetDlgItem(box, IDOK));
        ASSERT_TRUE(WaitFor([&] {
            form1 = fader.Window(kForm1Class, aboutCaption.c_str());
            return form1 && ::IsWindowVisible(form1) && !::IsWindowVisible(window);
        }));
        EXPECT_FALSE(::GetWindowLongA(form1, GWL_STYLE) & WS_SYSMENU);
        EXPECT_EQ(ClientSize(form1).cx, Pixels(kAboutWindow.width, LOGPIXELSX));
        ::Sleep(200);
        KeepScreenshot(form1, "7-about");
        Click(::GetDlgItem(form1, kExitId));
        EXPECT_TRUE(
            WaitFor([&] { return !::IsWindowVisible(form1) && ::IsWindowVisible(window); }));
    }
    {
        SCOPED_TRACE(
            "the close box: two banners and the farewell, the window up meanwhile, then the end");
        ::PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_EQ(UserLinesOnceThereAre(8, kStepMilliseconds).size(), 8u);
        EXPECT_TRUE(::IsWindowVisible(window));
        KeepScreenshot(window, "8-closing");
        ASSERT_TRUE(fader.Ended(kEndMilliseconds));
        EXPECT_EQ(fader.ExitCode(), 0u);
        const std::vector<std::string> lines = LinesOfUser(standIn);
        ASSERT_EQ(lines.size(), 10u);
        const std::vector<std::string> exit = InAnsi(ExitAnnouncement());
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.end()), exit);
    }
}

}  // namespace
}  // namespace velkor::test
