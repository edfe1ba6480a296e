// The chat-room viewer: a window that shows the open chat room of the simulated client as the
// room would show it, each line rendered in its colours and fonts through HtmlToRichText, with
// the wavy tags' superscript and subscript shown as such. New lines appear as they arrive.
#pragma once

#include <cstdint>

#include <QTextEdit>
#include <QWidget>

#include "base/text.h"
#include "desktop/qt_rich_text_box.h"

namespace velkor::sim {
class AolClient;
}

namespace velkor {

class ChatRoomView : public QWidget {
    Q_OBJECT

public:
    explicit ChatRoomView(sim::AolClient& client);

private:
    void ShowNewLines();
    void AppendLine(const Text& line);

    sim::AolClient& client_;
    QTextEdit* transcript_;
    // Each line is rendered here first, then copied to the end of the transcript.
    QTextEdit lineEdit_;
    QtRichTextBox lineBox_{lineEdit_};
    std::uint64_t shownVersion_ = 0;
    size_t shownLines_ = 0;
};

}  // namespace velkor
