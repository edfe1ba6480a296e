// The floor of the desktop program's idle CPU: a Qt program that shows a window and runs a
// 5-millisecond timer that does nothing, as the fader window's Timer1 runs. idle_cpu.sh measures
// it beside the program.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName("EmptyTimer");
    window.resize(133, 197);
    window.show();
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start();
    return QApplication::exec();
}
