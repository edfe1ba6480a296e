// Keeping a top-level window out of the taskbar. A tool window (Qt::Tool) is out of it where the
// window system gives tool windows no entry; under X11, where many panels list them, the window
// also asks for no entry in its window-manager state.
#pragma once

class QWidget;

namespace velkor {

// Call before each showing of window: the window manager forgets the state when a window hides.
void KeepOutOfTaskbar(QWidget& window);

}  // namespace velkor
