// The form operations on a real window of this program, made through platform/'s own-window calls
// (so its procedure is one of the platform's, relayed by the win32 backend).
#include "client/form_windows.h"

#include <gtest/gtest.h>

#include <vector>

#include "client/window_text.h"
#include "platform/user32.h"
#include "win32/backend.h"
#include "win32/edge.h"

namespace velkor {
namespace {

using win32::Real;

std::vector<UINT>& SystemCommands()
{
    static std::vector<UINT> commands;
    return commands;
}

// The form's procedure notes its system commands and handles them itself: the default handling of
// a move would wait for the mouse.
LRESULT FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SYSCOMMAND) {
        SystemCommands().push_back(static_cast<UINT>(wParam));
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateFormWindow()
{
    WNDCLASSA windowClass;
    windowClass.lpfnWndProc = FormProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "ThunderFormDC";
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, "ThunderFormDC", "FrmFaDeR", WS_POPUP | WS_VISIBLE, 40, 30, 320, 240,
                           nullptr, nullptr, windowClass.hInstance, nullptr);
}

::RECT PlacementOf(HWND window)
{
    ::RECT rect{};
    ::GetWindowRect(Real(window), &rect);
    return rect;
}

bool IsTopmost(HWND window) { return win32::WindowLong(Real(window), GWL_EXSTYLE) & WS_EX_TOPMOST; }

TEST(FormWindowsOnWindows, DragAndTopmostActOnTheFormsWindow)
{
    win32::Backend backend;
    const HWND window = CreateFormWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetWindowCaption(window), u"FrmFaDeR");  // the platform's procedure kept the caption
    MemoryForm form({0, 0, 4800, 3600, 15360}, reinterpret_cast<std::uintptr_t>(window));

    DragForm(form);
    EXPECT_EQ(SystemCommands(), std::vector<UINT>{SC_MOVE | HTCAPTION});

    const ::RECT placement = PlacementOf(window);
    StayOnTop(form);
    EXPECT_TRUE(IsTopmost(window));
    NotOnTop(form);
    EXPECT_FALSE(IsTopmost(window));
    const ::RECT after = PlacementOf(window);  // neither moved nor resized
    EXPECT_EQ(
        std::vector<::LONG>({after.left, after.top, after.right, after.bottom}),
        std::vector<::LONG>({placement.left, placement.top, placement.right, placement.bottom}));
    DestroyWindow(window);
}

}  // namespace
}  // namespace velkor
