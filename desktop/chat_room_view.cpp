/*
 * Polls the world on a timer and, when its version has changed, appends the lines not yet shown to
 * a read-only transcript. Each line is built in a scratch editor: HtmlToRichText fills it, a
 * second scan of the same html raises or lowers single characters, and the result is copied across
 * as a fragment. The count of shown lines is both the index of the next line and the sign of an
 * empty transcript.
 */
#include "desktop/chat_room_view.h"

#include <vector>

#include <QCloseEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QVBoxLayout>

#include "base/encoding.h"
#include "desktop/qt_text.h"
#include "fade/html_preview.h"
#include "standin/world.h"

namespace velkor {
namespace {

// How often the viewer looks for new lines; often enough to look instant.
constexpr int kRefreshMilliseconds = 50;

// Where each character that HtmlToRichText shows of html sits: raised after "<sup>", lowered
// after "<sub>", back on the line after "</sup>" or "</sub>".
std::vector<QTextCharFormat::VerticalAlignment> WavyPlaces(TextView html)
{
    // An entry's index is its character's position in the rendered line: H2O with the 2 lowered
    // gives normal, lowered, normal.
    std::vector<QTextCharFormat::VerticalAlignment> places;
    auto place = QTextCharFormat::AlignNormal;
    ScanChatHtml(
        html, [&](char16_t) { places.push_back(place); },
        [&](const Text& tag) {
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
    for (size_t i = 0; i < places.size(); ++i) {
        if (places[i] == QTextCharFormat::AlignNormal)
            continue;
        // KeepAnchor leaves the anchor at i, so exactly one character is selected: for i = 1, from
        // 1 to 2.
        cursor.setPosition(static_cast<int>(i));
        cursor.setPosition(static_cast<int>(i) + 1, QTextCursor::KeepAnchor);
        // Only the alignment is set here, so the merge keeps the character's colour and font.
        QTextCharFormat raise;
        raise.setVerticalAlignment(places[i]);
        cursor.mergeCharFormat(raise);
    }
}

QString Title(const standin::World& world)
{
    const standin::Room* room = world.CurrentRoom();
    // The two-argument arg fills both places in one pass, so a "%2" inside a room name stays as it
    // is.
    return QString("%1 - chat room of %2 on the simulated chat client")
        .arg(room ? ToQString(AnsiToText(room->name)) : QString("no chat room open"),
             ToQString(AnsiToText(world.ScreenName())));
}

std::vector<Text> RoomLines(const standin::World& world)
{
    std::vector<Text> lines;
    // Without a room the list stays empty, and ShowNewLines then clears what the last room left.
    if (const standin::Room* room = world.CurrentRoom())
        for (const standin::ChatLine& line : room->lines)
            lines.push_back(AnsiToText(line.sender + ":\t" + line.text));
    return lines;
}

}  // namespace

ChatRoomView::ChatRoomView(const standin::World& world) : world_(world)
{
    setObjectName("ChatRoomView");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint);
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
    ShowNewLines();
}

void ChatRoomView::closeEvent(QCloseEvent* event) { event->ignore(); }

void ChatRoomView::ShowNewLines()
{
    if (world_.Version() == shownVersion_)
        return;
    shownVersion_ = world_.Version();
    const std::vector<Text> lines = RoomLines(world_);
    const QString title = Title(world_);
    if (title != windowTitle() ||
        lines.size() < shownLines_) {  // another room, or one started afresh
        setWindowTitle(title);
        transcript_->clear();
        shownLines_ = 0;
    }
    // AppendLine reads shownLines_, so it must go up only after the line is in.
    for (; shownLines_ < lines.size(); ++shownLines_)
        AppendLine(lines[shownLines_]);
    // The maximum grows with the text, so this comes after the appending.
    transcript_->verticalScrollBar()->setValue(transcript_->verticalScrollBar()->maximum());
}

void ChatRoomView::AppendLine(const Text& line)
{
    // lineBox_ writes into lineEdit_, whose document must hold this line before positions in it
    // are formatted.
    HtmlToRichText(lineBox_, line);
    ShowWavyPlaces(*lineEdit_.document(), line);
    QTextCursor end(transcript_->document());
    end.movePosition(QTextCursor::End);
    // An empty document already has one block, which the first line takes; a break there would
    // leave a blank line on top.
    if (shownLines_ > 0)
        end.insertBlock();
    end.insertFragment(QTextDocumentFragment(lineEdit_.document()));
}

}  // namespace velkor
