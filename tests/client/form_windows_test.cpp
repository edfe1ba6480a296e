/*
 * Checks the operations on the program's own forms: dragging, staying on top and sliding off the
 * screen. The first test creates a window in the simulated system and hands its handle to a
 * MemoryForm, so the effects are read from that window. The slide tests need no window and read
 * the form's own left and top. They count event passes too, since a slide runs the pending events
 * once per step.
 */
#include "client/form_windows.h"

#include <gtest/gtest.h>

#include "platform/win_constants.h"
#include "tests/support/client_harness.h"
#include "tests/support/message_log.h"

namespace velkor {
namespace {

using sim::Delivery;
using test::ClientHarness;
using test::LoggedMessage;
using test::MessagesTo;
using test::RunAtEveryLatency;

// A window of the program itself, as the desktop program registers its forms.
HWND CreateProgramWindow(sim::WindowSystem& windows)
{
    // The form needs no behaviour of its own, so its messages go to the default procedure. The
    // handler keeps a reference to windows, which has to outlive the class.
    windows.RegisterClassA("ThunderFormDC", sim::WindowSystem::kProgramProcess,
                           [&windows](HWND w, UINT m, WPARAM wp, LPARAM lp) {
                               return windows.DefWindowProcA(w, m, wp, lp);
                           });
    // Created without a parent and in the program's process, so it is a top-level window beside
    // the client's, not one of them.
    return windows.CreateWindowExA(0, "ThunderFormDC", "FrmFaDeR", WS_VISIBLE, 40, 30, 320, 240,
                                   nullptr, nullptr, sim::WindowSystem::kProgramProcess);
}

MemoryForm FormAt(double left, double top, double width, double screenWidth = 15360,
                  HWND window = nullptr)
{
    // The order is left, top, width, height, screen width. The height is the same for every form
    // made here, and a null window becomes the handle value 0.
    return MemoryForm({left, top, width, 3000, screenWidth},
                      reinterpret_cast<std::uintptr_t>(window));
}

TEST(FormWindows, DragAndTopmostActOnTheFormsWindow)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            const HWND window = CreateProgramWindow(harness.Windows());
            MemoryForm form = FormAt(0, 0, 4800, 15360, window);
            DragForm(form);
            EXPECT_EQ(MessagesTo(harness.Windows(), window),
                      (std::vector<LoggedMessage>{
                          {"ThunderFormDC", WM_SYSCOMMAND, 0xF012, 0, "", Delivery::Sent}}));
            // The same numbers CreateProgramWindow uses; a change there has to be made here too.
            const sim::Placement placement{40, 30, 320, 240};
            StayOnTop(form);
            EXPECT_TRUE(harness.Windows().IsTopmost(window));
            EXPECT_EQ(harness.Windows().PlacementOf(window),
                      placement);  // neither moved nor resized
            NotOnTop(form);
            EXPECT_FALSE(harness.Windows().IsTopmost(window));
            EXPECT_EQ(harness.Windows().PlacementOf(window), placement);
            return harness.WindowTree();
        },
        test::DefaultWorld());
}

TEST(FormWindows, SlidesStepBy300TwipsUntilOutOfSight)
{
    enum Direction { Down, Up, Left, Right };
    struct Case {
        Direction direction;
        MemoryForm::Placement start;
        double endLeft;
        double endTop;
        int events;  // steps, each after a pass of pending events
    };
    // A step comes before the test for being out of sight, so the second form, already at 7300,
    // still moves to 7600. The third goes from 6599.7 to 6599 + 300 = 6899, then 7199 and 7499. Up
    // and Left end once the edge is beyond minus the width: ten steps take 1000 to -2000, which is
    // not yet beyond, so an eleventh leads to -2300. Right ends beyond the screen width, here
    // 12000.
    const Case cases[] = {
        {Down, {0, 7000, 4800, 3000, 15360}, 0, 7300, 1},
        {Down, {0, 7300, 4800, 3000, 15360}, 0, 7600, 1},
        {Down, {0, 6599.7, 4800, 3000, 15360}, 0, 7499, 3},  // rounded down before each step
        {Up, {0, 1000, 2000, 9000, 15360}, 0, -2300, 11},    // bound is the width, not the height
        {Left, {100, 0, 2000, 3000, 15360}, -2300, 0, 8},
        {Right, {11900, 0, 2000, 3000, 12000}, 12200, 0, 1},
    };
    for (const Case& c : cases) {
        int events = 0;
        RunAtEveryLatency(
            [&](ClientHarness& harness) {
                // The body runs once for each latency with the same counter, so the count has to
                // start again here or the runs would add up.
                events = 0;
                MemoryForm form(c.start);
                switch (c.direction) {
                case Down:
                    SlideFormDown(form);
                    break;
                case Up:
                    SlideFormUp(form);
                    break;
                case Left:
                    SlideFormLeft(form);
                    break;
                case Right:
                    SlideFormRight(form);
                    break;
                }
                EXPECT_DOUBLE_EQ(form.GetLeft(), c.endLeft) << c.direction;
                EXPECT_DOUBLE_EQ(form.GetTop(), c.endTop) << c.direction;
                EXPECT_EQ(events, c.events) << c.direction;
                return harness.WindowTree();
            },
            test::DefaultWorld(), std::function<void()>([&] { ++events; }));
    }
}

// A form whose window refuses to move: the slide ends instead of going on for ever.
class StuckForm : public MemoryForm {
public:
    // Drops the new position, so GetTop stays at 0 and the form never gets out of sight by moving.
    void SetTop(double) override {}
};

TEST(FormWindows, SlideOfAFormThatCannotMoveEnds)
{
    ClientHarness harness;
    StuckForm form;
    // Returning from this call is the main check: a slide that waited only for the position would
    // loop here without end.
    SlideFormDown(form);
    EXPECT_DOUBLE_EQ(form.GetTop(), 0);
}

}  // namespace
}  // namespace velkor
