/*
 * Measures ScrollText on the harness's clock: which lines it makes of a text, when each reaches
 * the room and when the call returns. ScrollTimed starts the operation with a callback in the
 * event queue that posts itself again, so the readings are taken while ScrollText waits.
 * ExpectTimes then compares them with the expected seconds. The expected times fit a pause of 0.7
 * seconds after a sent line and a further 0.5 after every fourth line of the text, sent or not.
 */
#include "client/chat_scroller.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/client_harness.h"
#include "tests/support/message_log.h"

namespace velkor {
namespace {

using standin::World;
using test::ClientHarness;
using test::DefaultWorld;
using test::RunAtEveryLatency;
using Lines = std::vector<std::string>;

// Readings come an event pass and a nap apart, so each pause may end a little late.
constexpr double kSlack = 0.03;

// When each line reached the room, in seconds from the start of ScrollText, and when it returned.
struct Pacing {
    std::vector<double> sentAt;
    double endedAt = 0;
};

// Scrolls text, noting at every event pass how many lines the user has said by then.
Pacing ScrollTimed(ClientHarness& harness, const Text& text)
{
    Pacing pacing;
    const double start = harness.TestClock().Now();
    bool done = false;
    // The callback refers to itself, pacing, start and done by reference, so it must not be left
    // in the queue when this function returns.
    std::function<void()> note = [&] {
        const size_t said = harness.World().LinesSaidBy("Velkor").size();
        // Catches up one entry at a time, so sentAt ends up with one time per line even if several
        // lines arrived since the last reading.
        while (pacing.sentAt.size() < said)
            pacing.sentAt.push_back(harness.TestClock().Now() - start);
        if (!done)
            harness.Events().Post(note);
    };
    harness.Events().Post(note);
    ScrollText(text);
    // Taken before the last events are run, so that clearing the queue does not count as time
    // spent in ScrollText.
    pacing.endedAt = harness.TestClock().Now() - start;
    // Has to be set before RunPending: the waiting callback then takes a last reading and does not
    // post itself again.
    done = true;
    harness.Events().RunPending();
    return pacing;
}

void ExpectTimes(const std::vector<double>& actual, const std::vector<double>& expected)
{
    // A fatal check, because the loop indexes both vectors by the size of actual. It leaves this
    // helper, not the test that called it.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], kSlack) << "line " << i + 1;
}

TEST(ScrollText, PausesAfterEachLineAndLongerAfterEveryFourth)
{
    const Text line = u"0123456789";
    Text text;
    // No break before the first line, so eight lines have seven breaks. Were \r\n taken as two
    // breaks, the empty lines between would count towards the fourth and shift the times.
    for (int i = 0; i < 8; ++i)
        text += (i ? u"\r\n" : u"") + line;
    RunAtEveryLatency(
        [&text](ClientHarness& harness) {
            const Pacing pacing = ScrollTimed(harness, text);
            // The fourth line goes out at 2.1, and 0.7 + 0.5 later the fifth follows at 3.3. The
            // pause also follows the last line: 5.4 + 1.2 gives the 6.6 below.
            ExpectTimes(pacing.sentAt, {0, 0.7, 1.4, 2.1, 3.3, 4.0, 4.7, 5.4});
            EXPECT_NEAR(pacing.endedAt, 6.6, kSlack);
            EXPECT_EQ(harness.World().LinesSaidBy("Velkor"), Lines(8, "0123456789"));
            return harness.WindowTree();
        },
        DefaultWorld());
}

TEST(ScrollText, SkipsShortLinesButCountsThemTowardsTheFourth)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            // The text mixes \r and \r\n and splits into six lines, of which "abc" and the empty
            // fourth are skipped. A skipped line costs no 0.7 seconds, so line three goes out at
            // 0.7. Line five follows at 0.7 + 0.7 + 0.5 = 1.9.
            const Pacing pacing =
                ScrollTimed(harness, u"line one\rabc\rline three\r\rline five\r\nline six");
            // Lines 2 and 4 are not sent; the longer pause follows the 4th line all the same.
            ExpectTimes(pacing.sentAt, {0, 0.7, 1.9, 2.6});
            EXPECT_NEAR(pacing.endedAt, 3.3, kSlack);
            EXPECT_EQ(harness.World().LinesSaidBy("Velkor"),
                      (Lines{"line one", "line three", "line five", "line six"}));
            return harness.WindowTree();
        },
        DefaultWorld());
}

TEST(ScrollText, CutsLongLinesTo92CharactersAndSendsNoEmptyLastLine)
{
    const std::string longest(92, 'x');
    // The shortest line sent has four characters. In the first case the 93rd character is dropped
    // and does not become a line of its own, which would show as a second pause.
    const struct {
        Text text;
        Lines sent;
        double seconds;
    } cases[] = {
        {Text(93, u'x'), {longest}, 0.7},                      // cut
        {Text(92, u'x') + u"\rabcd", {longest, "abcd"}, 1.4},  // sent whole
        {u"abcd\r", {"abcd"}, 0.7},                            // two lines, the second empty
        {u"abcd\r\n", {"abcd"}, 0.7},                          // the same
        {u"abc", {}, 0},                                       // too short
    };
    for (const auto& c : cases)
        RunAtEveryLatency(
            [&c](ClientHarness& harness) {
                const Pacing pacing = ScrollTimed(harness, c.text);
                EXPECT_EQ(harness.World().LinesSaidBy("Velkor"), c.sent);
                EXPECT_NEAR(pacing.endedAt, c.seconds, kSlack);
                return harness.WindowTree();
            },
            DefaultWorld());
}

TEST(ScrollText, ReturnsAtOnceWithoutARoomOrText)
{
    const struct {
        World world;
        Text text;
    } cases[] = {
        {World().SignedOnAs("Velkor"), u"hello there"},
        {DefaultWorld(), u""},
    };
    for (const auto& c : cases)
        RunAtEveryLatency(
            [&c](ClientHarness& harness) {
                const Pacing pacing = ScrollTimed(harness, c.text);
                // The limit is far below one pause of 0.7 seconds, so even a single pause would
                // fail the test.
                EXPECT_LT(pacing.endedAt, 0.01);
                EXPECT_TRUE(test::MessageLog(harness.Windows()).empty());
                return harness.WindowTree();
            },
            c.world);
}

}  // namespace
}  // namespace velkor
