// Loaded into the running desktop program by idle_cpu.sh (LD_PRELOAD): once the fader window is
// up, puts a line of 100 characters into Text1, says so on standard error and leaves the program
// alone. The program itself is unchanged.
#include <cstdio>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace {

QLineEdit* VisibleText1()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "FrmFaDeR" && window->isVisible())
            return window->findChild<QLineEdit*>("Text1");
    return nullptr;
}

void TypeTheLineOnceTheWindowShows()
{
    auto* look = new QTimer(QCoreApplication::instance());
    QObject::connect(look, &QTimer::timeout, look, [look] {
        if (QLineEdit* Text1 = VisibleText1()) {
            Text1->setText(
                QString("The quick brown fox jumps over the lazy dog. ").repeated(3).left(100));
            std::fputs("idle_line: Text1 holds a line of 100 characters\n", stderr);
            look->deleteLater();
        }
    });
    look->start(100);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(TypeTheLineOnceTheWindowShows)
