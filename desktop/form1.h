// Form1, the About window: the product name, the author and the author's web address. It has no
// close box; "Exit" hides it and shows the fader window again.
#pragma once

#include <QWidget>

namespace velkor {

class Form1 : public QWidget {
    Q_OBJECT

public:
    // fader is the window that "Exit" shows again.
    explicit Form1(QWidget& fader);

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Command1_Click();

    QWidget& fader_;
};

}  // namespace velkor
