// The fade as the fader window's timer runs it: once every 5 milliseconds, the program idle in
// between. A pause lets other work take the caches, so a fade costs more here than back to back
// (bench/fade). Writing a text of the output's size is the floor of any fade; the timer's own
// cost and Qt's are left out.
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "bench/sample_line.h"
#include "fade/fades.h"

namespace velkor {
namespace {

constexpr std::chrono::milliseconds kTick(5);

Text SampleLine(std::size_t length)
{
    return bench::SampleLine(length, u"The quick brown fox jumps over the lazy dog. ");
}

// Runs work once a tick and times it alone; core_percent is the share of one core that takes.
template <typename Work>
void AtTheTimersPace(benchmark::State& state, Work work)
{
    double workSeconds = 0;
    for (auto _ : state) {
        std::this_thread::sleep_for(kTick);
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        workSeconds += took.count();
    }
    const double tickSeconds = std::chrono::duration<double>(kTick).count();
    state.counters["core_percent"] =
        100 * workSeconds / (static_cast<double>(state.iterations()) * tickSeconds);
}

void BM_FadeThreeColorsEveryTick(benchmark::State& state)
{
    const Text line = SampleLine(static_cast<std::size_t>(state.range(0)));
    AtTheTimersPace(state, [&] {
        Text html = FadeThreeColors(0, 0, 255, 255, 0, 0, 0, 0, 0, line, false);
        benchmark::DoNotOptimize(html.data());
    });
}

// The fade of an idle tick, whose runs are let go as they come, as the fader window does while
// nothing changes.
class DroppedHtml final : public ChatHtmlSink {
public:
    void Append(TextView html) override { benchmark::DoNotOptimize(html.data()); }
};

void BM_IdleTickFadeEveryTick(benchmark::State& state)
{
    const Text line = SampleLine(static_cast<std::size_t>(state.range(0)));
    const RgbColor colors[] = {{0, 0, 255}, {255, 0, 0}, {0, 0, 0}};
    AtTheTimersPace(state, [&] {
        DroppedHtml dropped;
        FadeToChatHtml(kThreeColorFade, colors, line, false, dropped);
    });
}

// Writing a text of the output's size, as every fade that gathers its text must.
void BM_WriteOfOutputSizeEveryTick(benchmark::State& state)
{
    const std::size_t size = static_cast<std::size_t>(state.range(0)) * 21;
    AtTheTimersPace(state, [&] {
        Text written(size, u'x');
        benchmark::DoNotOptimize(written.data());
    });
}

BENCHMARK(BM_FadeThreeColorsEveryTick)
    ->Arg(100)
    ->Arg(1500)
    ->Arg(32767)
    ->Iterations(400)
    ->UseManualTime();
BENCHMARK(BM_IdleTickFadeEveryTick)
    ->Arg(100)
    ->Arg(1500)
    ->Arg(32767)
    ->Iterations(400)
    ->UseManualTime();
BENCHMARK(BM_WriteOfOutputSizeEveryTick)->Arg(32767)->Iterations(400)->UseManualTime();

}  // namespace
}  // namespace velkor
