#include "tests/desktop/qt_test_support.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCloseEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace velkor {
namespace {

// The application lives from before the first test to after the last, and ends before the exit
// handlers run: Qt's own globals are gone by then.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }
    QApplication& App() { return *app_; }

private:
    int argc_ = 1;
    char name_[12] = "velkor-test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

QtEnvironment* const kEnvironment =
    static_cast<QtEnvironment*>(::testing::AddGlobalTestEnvironment(new QtEnvironment));

}  // namespace

QApplication& TestApp() { return kEnvironment->App(); }

void ClickCloseBox(QWidget& window)
{
    QCloseEvent close;
    QCoreApplication::sendEvent(window.windowHandle(), &close);
}

QString AnswerMessageBox(const std::function<void()>& action)
{
    // The box runs its own event loop; the timer fires inside it, once the box is up.
    QString text;
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            answer.stop();
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start();
    action();
    return text;
}

}  // namespace velkor
