/*
 * Sends a text line by line through SendChatText, pausing between lines and again between bursts
 * of four.
 */
#include "client/chat_scroller.h"

#include "client/chat_room.h"
#include "client/pause.h"
#include "text/lines.h"

namespace velkor {
namespace {

constexpr size_t kShortestLineSent = 4;
constexpr size_t kLongestLine = 92;
constexpr double kAfterEachLineSeconds = 0.7;
constexpr int kLinesPerBurst = 4;
constexpr double kAfterEachBurstSeconds = 0.5;

}  // namespace

void ScrollText(const Text& text)
{
    if (!FindChatRoom() || text.empty())
        return;
    // Counts from 1 and is raised after each line, skipped ones included: after four lines it goes
    // from 4 to 5, passes kLinesPerBurst and starts over.
    int burst = 1;
    // The lines of CountLines and GetLine, split in one pass.
    for (Text& line : SplitLines(text)) {
        if (line.size() >= kShortestLineSent) {
            if (line.size() > kLongestLine)
                line.resize(kLongestLine);
            SendChatText(line);
            Pause(kAfterEachLineSeconds);
        }
        if (++burst > kLinesPerBurst) {
            Pause(kAfterEachBurstSeconds);
            burst = 1;
        }
    }
}

}  // namespace velkor
