/*
 * Polls the client for chat lines and appends the new ones to a read-only text box. Each timer
 * tick compares the client's transcript version with the last one shown. When they differ, the
 * lines past shownLines_ are rendered one at a time in a scratch editor, get their raised and
 * lowered characters marked there, and are copied to the end of the transcript. shownVersion_ and
 * shownLines_ carry the progress from one tick to the next.
 */
#include "windows/chat_room_view.h"

#include <vector>

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QVBoxLayout>

#include "base/encoding.h"
#include "fade/html_preview.h"
#include "sim/aol_client.h"
#include "windows/qt_text.h"

namespace velkor {
namespace {

// How often the viewer looks for new lines; often enough to look instant.
constexpr int kRefreshMilliseconds = 50;

// Where each character that HtmlToRichText shows of html sits: raised after "<sup>", lowered
// after "<sub>", back on the line after "</sup>" or "</sub>".
std::vector<QTextCharFormat::VerticalAlignment> WavyPlaces(TextView html)
{
    std::vector<QTextCharFormat::VerticalAlignment> places;
    auto place = QTextCharFormat::AlignNormal;
    ScanChatHtml(
        html, [&](char16_t) { places.push_back(place); },
        [&](const Text& tag) {
            // A closing tag goes straight back to the normal line, whatever was open before it;
            // "a<sup>b</sup>c" gives normal, superscript, normal.
            if (tag == u"sup")
                place = QTextCharFormat::AlignSuperScript;
            else if (tag == u"sub")
                place = QTextCharFormat::AlignSubScript;
            else if (tag == u"/sup" || tag == u"/sub")
                place = QTextCharFormat::AlignNormal;
        });
    return places;
}

void ShowWavyPlaces(QTextDocument& document, TextView html)
{
    const auto places = WavyPlaces(html);
    QTextCursor cursor(&document);
    // Index i serves as a document position, so the document must hold this one line from position
    // 0, with one position for each shown character.
    for (size_t i = 0; i < places.size(); ++i) {
        if (places[i] == QTextCharFormat::AlignNormal)
            continue;
        cursor.setPosition(static_cast<int>(i));
        cursor.setPosition(static_cast<int>(i) + 1, QTextCursor::KeepAnchor);
        QTextCharFormat raise;
        raise.setVerticalAlignment(places[i]);
        // Merging changes the alignment alone and keeps the character's colour and font.
        cursor.mergeCharFormat(raise);
    }
}

QString RoomCaption(sim::AolClient& client)
{
    const HWND room = client.ChatRoom();
    return room ? ToQString(AnsiToText(client.Windows().Caption(room))) : QString("no chat room open");
}

}  // namespace

ChatRoomView::ChatRoomView(sim::AolClient& client) : client_(client)
{
    setObjectName("ChatRoomView");
    setWindowTitle(QString("%1 - chat room of %2")
                       .arg(RoomCaption(client), ToQString(AnsiToText(client.ScreenName()))));
    setGeometry(600, 167, 520, 360);

    transcript_ = new QTextEdit(this);
    transcript_->setObjectName("Transcript");
    transcript_->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(transcript_);

    auto* refresh = new QTimer(this);
    connect(refresh, &QTimer::timeout, this, &ChatRoomView::ShowNewLines);
    refresh->start(kRefreshMilliseconds);
    // Fills the window at once instead of after the first timer interval.
    ShowNewLines();
}

void ChatRoomView::ShowNewLines()
{
    if (client_.TranscriptVersion() == shownVersion_)
        return;
    shownVersion_ = client_.TranscriptVersion();
    const std::vector<Text> lines = client_.ChatLines();
    if (lines.size() < shownLines_) {  // the room started afresh
        transcript_->clear();
        shownLines_ = 0;
    }
    // shownLines_ advances only after AppendLine returns, because AppendLine reads it as the index
    // of the line being added.
    for (; shownLines_ < lines.size(); ++shownLines_)
        AppendLine(lines[shownLines_]);
    transcript_->verticalScrollBar()->setValue(transcript_->verticalScrollBar()->maximum());
}

void ChatRoomView::AppendLine(const Text& line)
{
    HtmlToRichText(lineBox_, line);
    ShowWavyPlaces(*lineEdit_.document(), line);
    QTextCursor end(transcript_->document());
    end.movePosition(QTextCursor::End);
    // The first line goes into the block an empty document already has; a new block there would
    // leave a blank line on top.
    if (shownLines_ > 0)
        end.insertBlock();
    end.insertFragment(QTextDocumentFragment(lineEdit_.document()));
}

}  // namespace velkor
