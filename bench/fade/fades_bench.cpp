// FadeThreeColors on the longest line the chat box holds, beside the plain copy of a text as long
// as its output, and on ordinary chat lines.
#include <benchmark/benchmark.h>

#include "bench/sample_line.h"
#include "fade/fades.h"

namespace velkor {
namespace {

Text SampleLine(std::size_t length)
{
    return bench::SampleLine(length, u"Velkor fades every character of a chat line. ");
}

void FadeThreeColorsOf(benchmark::State& state, bool wavy)
{
    const Text text = SampleLine(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        Text html = FadeThreeColors(0, 0, 255, 255, 0, 0, 0, 0, 0, text, wavy);
        benchmark::DoNotOptimize(html.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0) * 21 * 2);
}

void BM_FadeThreeColors(benchmark::State& state) { FadeThreeColorsOf(state, false); }
void BM_FadeThreeColorsWavy(benchmark::State& state) { FadeThreeColorsOf(state, true); }

// Copying a text of the output's size: allocating it and writing every byte once.
void BM_CopyOfOutputSize(benchmark::State& state)
{
    const Text output(static_cast<std::size_t>(state.range(0)) * 21, u'x');
    for (auto _ : state) {
        Text copy = output;
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0) * 21 * 2);
}

void BM_FadeTenColors(benchmark::State& state)
{
    const Text text = SampleLine(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        Text html = FadeTenColorsByValue(0xFF, 0xFF00, 0xFF0000, 0, 0xFFFFFF, 0x808080, 0x123456,
                                         0x654321, 0xABCDEF, 0xFEDCBA, text, false);
        benchmark::DoNotOptimize(html.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_FadeThreeColors)->Arg(32767)->Arg(80);
BENCHMARK(BM_CopyOfOutputSize)->Arg(32767)->Arg(80);
BENCHMARK(BM_FadeThreeColorsWavy)->Arg(32767)->Arg(80);
BENCHMARK(BM_FadeTenColors)->Arg(32767)->Arg(80);

}  // namespace
}  // namespace velkor
