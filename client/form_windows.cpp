/*
 * Moves forms and changes their stacking order through their window handles and twip positions.
 * The four slides share SlideForm and differ only in the Slide they pass: the axis, a signed step
 * and the test that ends the movement.
 */
#include "client/form_windows.h"

#include <cmath>

#include "base/do_events.h"
#include "platform/user32.h"
#include "platform/win_constants.h"

namespace velkor {
namespace {

HWND WindowOf(const Form& form) { return reinterpret_cast<HWND>(form.GetWindowHandle()); }

void SetZOrder(Form& form, HWND insertAfter)
{
    // The two flags make Windows ignore the zero position and size, so only the stacking order
    // changes.
    SetWindowPos(WindowOf(form), insertAfter, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

constexpr double kSlideStep = 300;
constexpr double kSlideDownBound = 7200;

struct Slide {
    bool vertical;
    double step;
    bool (*outOfSight)(const Form& form, double position);
};

double PositionOf(const Form& form, bool vertical)
{
    return vertical ? form.GetTop() : form.GetLeft();
}

void SlideForm(Form& form, const Slide& slide)
{
    for (;;) {
        DoEvents();
        // Rounding down here and in the test below lets a refused move be recognised even when the
        // position has a fraction: from 100.6 the step starts at 100 and aims for 400, and a form
        // still at 100.6 rounds to 100 again and ends the loop.
        const double from = std::floor(PositionOf(form, slide.vertical));
        if (slide.vertical)
            form.SetTop(from + slide.step);
        else
            form.SetLeft(from + slide.step);
        const double now = PositionOf(form, slide.vertical);
        if (slide.outOfSight(form, now) || std::floor(now) == from)
            return;
    }
}

}  // namespace

void DragForm(Form& form)
{
    // The form that got the mouse-down holds the mouse capture, which must be let go before the
    // system's own move loop can follow the mouse.
    ReleaseCapture();
    SendMessageA(WindowOf(form), WM_SYSCOMMAND, SC_MOVE + HTCAPTION, 0);
}

void StayOnTop(Form& form) { SetZOrder(form, HWND_TOPMOST); }

void NotOnTop(Form& form) { SetZOrder(form, HWND_NOTOPMOST); }

void SlideFormDown(Form& form)
{
    // The bound itself does not count as passed: a form that starts at 0 and takes every step
    // reaches 7200, moves once more and ends at 7500.
    SlideForm(form,
              {true, kSlideStep, [](const Form&, double top) { return top > kSlideDownBound; }});
}

void SlideFormUp(Form& form)
{
    SlideForm(form,
              {true, -kSlideStep, [](const Form& f, double top) { return top < -f.GetWidth(); }});
}

void SlideFormLeft(Form& form)
{
    SlideForm(form, {false, -kSlideStep,
                     [](const Form& f, double left) { return left < -f.GetWidth(); }});
}

void SlideFormRight(Form& form)
{
    SlideForm(form, {false, kSlideStep,
                     [](const Form& f, double left) { return left > f.GetScreenWidth(); }});
}

}  // namespace velkor
