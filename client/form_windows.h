// Operations on the program's own windows (forms): letting the user drag a form by its body,
// keeping it above other windows, and sliding it out of sight. The form gives its window handle,
// position and size in twips, and the screen's width.
#pragma once

#include "base/form.h"

namespace velkor {

// Called from the form's mouse-down: the user moves the form by dragging any point of its body. It
// returns when the drag ends.
void DragForm(Form& form);

// Keeps the form above the windows that are not topmost (or no longer), neither moving nor
// resizing it.
void StayOnTop(Form& form);
void NotOnTop(Form& form);

// Each step lets pending events run, moves the form 300 twips from its position rounded down to a
// whole twip, then tests whether it is out of sight:
//   SlideFormDown   top + 300    until top > 7200 (a fixed bound, not the screen's height)
//   SlideFormUp     top - 300    until top < -width (the width, not the height)
//   SlideFormLeft   left - 300   until left < -width
//   SlideFormRight  left + 300   until left > the screen's width
// The form stays where the slide left it. A form that does not move (its window refuses the new
// position) ends the slide, so that it cannot go on for ever.
void SlideFormDown(Form& form);
void SlideFormUp(Form& form);
void SlideFormLeft(Form& form);
void SlideFormRight(Form& form);

}  // namespace velkor
