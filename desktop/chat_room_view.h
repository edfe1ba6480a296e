// The chat-room viewer: a window that shows the room the simulated client's user is in as the room
// would show it, each line rendered in its colours and fonts through HtmlToRichText, with the wavy
// tags' superscript and subscript shown as such. New lines appear as they arrive. It reads the
// stand-in client's world, not its windows, so that it sends the client no messages of its own.
// It stays open while the program runs: it has no close box, and a request to close it is refused.
#pragma once

#include <cstdint>

#include <QTextEdit>
#include <QWidget>

#include "base/text.h"
#include "desktop/qt_rich_text_box.h"

namespace velkor::standin {
class World;
}

namespace velkor {

class ChatRoomView : public QWidget {
    Q_OBJECT

public:
    explicit ChatRoomView(const standin::World& world);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowNewLines();
    void AppendLine(const Text& line);

    const standin::World& world_;
    QTextEdit* transcript_;
    // Each line is rendered here first, then copied to the end of the transcript.
    QTextEdit lineEdit_;
    QtRichTextBox lineBox_{lineEdit_};
    std::uint64_t shownVersion_ = 0;
    size_t shownLines_ = 0;
};

}  // namespace velkor
