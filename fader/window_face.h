// What a face (a window toolkit's rendering of the fader windows) does for their behaviour: the
// few things the handlers ask of a window and of a colour swatch. The text boxes, the sliders and
// the check box are the controls of base/ (TextBox, ValueControl).
#pragma once

#include "base/color_value.h"
#include "base/text.h"

namespace velkor {

class WindowFace {
public:
    virtual ~WindowFace() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// The main window also widens, asks the user, and ends the program.
class FaderWindowFace : public WindowFace {
public:
    virtual void SetWidth(int twips) = 0;
    // A modal box with the text and an OK button; returns once the user has closed it, the
    // program's events (the timer among them) running meanwhile.
    virtual void ShowMessage(TextView text) = 0;
    // Ends the program's event loop, and with it the program.
    virtual void EndProgram() = 0;
};

// A label that shows a colour as its background.
class Swatch {
public:
    virtual ~Swatch() = default;
    virtual void SetBackColor(ColorValue color) = 0;
};

}  // namespace velkor
