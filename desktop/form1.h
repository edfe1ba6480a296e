// The Qt face of Form1, the About window: the product name, the author and the author's web
// address, with no close box. It binds "Exit" to the window's behaviour (fader/form1.h).
#pragma once

#include <QWidget>

#include "fader/form1.h"

namespace velkor {

class Form1Widget final : public QWidget, private WindowFace {
    Q_OBJECT

public:
    // fader is the face of the window that "Exit" shows again.
    explicit Form1Widget(WindowFace& fader);

    WindowFace& Face() { return *this; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Show() override;
    void Hide() override;

    Form1 form1_;
};

}  // namespace velkor
