#include <QApplication>

#include "windows/frm_fader.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);  // the fader window ends the program when it unloads
    velkor::FrmFaDeR window;
    window.show();
    return app.exec();
}
