// Form1, the About window, as its handler sees it: the product name, the author and the author's
// web address (fader/window_layouts.h). It has no close box; "Exit" hides it and shows the fader
// window again. A face binds Command1's click, and any request of the window system to close the
// window, to Command1_Click.
#pragma once

#include "fader/window_face.h"

namespace velkor {

class Form1 {
public:
    // fader is the face of the window that "Exit" shows again.
    Form1(WindowFace& window, WindowFace& fader);

    void Command1_Click();

private:
    WindowFace& window_;
    WindowFace& fader_;
};

}  // namespace velkor
