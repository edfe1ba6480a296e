/*
 * Swaps two windows it only refers to, so both must outlive it.
 */
#include "fader/form1.h"

namespace velkor {

Form1::Form1(WindowFace& window, WindowFace& fader) : window_(window), fader_(fader) {}

void Form1::Command1_Click()
{
    window_.Hide();
    fader_.Show();
}

}  // namespace velkor
