// Loaded into the running desktop program by idle_cpu.sh (LD_PRELOAD): once the fader window is
// up, pastes a line into Text1 (VELKOR_IDLE_LINE_LENGTH characters, default 100) as a user does,
// the window active and Text1 focused with its caret blinking, says so on standard error and
// leaves the program alone. The program itself is unchanged.
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QClipboard>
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

int LineLength()
{
    const char* length = std::getenv("VELKOR_IDLE_LINE_LENGTH");
    return length ? std::atoi(length) : 100;
}

void TypeTheLineOnceTheWindowShows()
{
    auto* look = new QTimer(QCoreApplication::instance());
    QObject::connect(look, &QTimer::timeout, look, [look] {
        if (QLineEdit* Text1 = VisibleText1()) {
            const QString sentence("The quick brown fox jumps over the lazy dog. ");
            const int length = LineLength();
            QApplication::clipboard()->setText(
                sentence.repeated(length / sentence.size() + 1).left(length));
            Text1->window()->activateWindow();
            Text1->setFocus();
            Text1->selectAll();
            Text1->paste();
            std::fprintf(stderr, "idle_line: Text1 holds a line of %lld characters\n",
                         static_cast<long long>(Text1->text().size()));
            look->deleteLater();
        }
    });
    look->start(100);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(TypeTheLineOnceTheWindowShows)
