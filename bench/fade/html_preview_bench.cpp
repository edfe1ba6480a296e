// HtmlToRichText of a three-colour fade into the in-memory box, for texts up to the longest input
// line of 32,767 characters. The complexity fit shows the time growing linearly with the length.
#include <benchmark/benchmark.h>

#include "fade/fades.h"
#include "fade/html_preview.h"

namespace velkor {
namespace {

void HtmlToRichTextOfAFade(benchmark::State& state)
{
    const auto length = static_cast<size_t>(state.range(0));
    Text line;
    for (size_t i = 0; i < length; ++i)
        line += static_cast<char16_t>(u'a' + i % 26);
    const Text html = FadeThreeColors(255, 0, 0, 0, 255, 0, 0, 0, 255, line, true);
    MemoryRichTextBox box;
    for (auto _ : state) {
        HtmlToRichText(box, html);
        benchmark::DoNotOptimize(box.GetSelStart());
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * length));
}

BENCHMARK(HtmlToRichTextOfAFade)
    ->Arg(4096)
    ->Arg(8192)
    ->Arg(16384)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace velkor
