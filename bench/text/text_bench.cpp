// Replacement and the styles and transforms built on it, on megabyte texts: each must stay one
// linear pass (ReplaceText under 20 ms, ShadeArt under 100 ms on 1 MB).
#include <benchmark/benchmark.h>

#include "text/replace.h"
#include "text/styles.h"
#include "text/transforms.h"

namespace velkor {
namespace {

constexpr size_t kMegabyte = size_t{1} << 20;  // characters

// A character picture of lines lines, 20 characters each with their CR LF.
Text Picture(size_t lines)
{
    constexpr TextView kLines[] = {u"   ____ ¯¯¯¯¯¯¯  |", u"  /    \\  |¯¯ ¦  '",
                                   u" |  ()  |   '    /", u"  \\____/ ,´ `,:   "};
    Text picture;
    for (size_t i = 0; i < lines; ++i)
        picture.append(kLines[i % 4]).append(u"\r\n");
    return picture;
}

void ReplaceTextEveryCharacterAMatch(benchmark::State& state)
{
    const Text blanks(kMegabyte, u' ');
    for (auto _ : state) {
        Text text = blanks;
        benchmark::DoNotOptimize(RemoveSpaces(text));
    }
}
BENCHMARK(ReplaceTextEveryCharacterAMatch)->Unit(benchmark::kMillisecond);

void ReplaceTextNoMatch(benchmark::State& state)
{
    const Text picture = Picture(kMegabyte / 20);
    for (auto _ : state) {
        Text text = picture;
        benchmark::DoNotOptimize(ReplaceText(text, u"<font>", u""));
    }
}
BENCHMARK(ReplaceTextNoMatch)->Unit(benchmark::kMillisecond);

void ShadeArtOnAPicture(benchmark::State& state)
{
    const Text picture = Picture(kMegabyte / 20);
    for (auto _ : state) {
        Text text = picture;
        benchmark::DoNotOptimize(ShadeArt(text));
    }
}
BENCHMARK(ShadeArtOnAPicture)->Unit(benchmark::kMillisecond);

void UpsideDownTextOfLines(benchmark::State& state)
{
    const Text picture = Picture(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        Text text = picture;
        benchmark::DoNotOptimize(UpsideDownText(text));
    }
}
BENCHMARK(UpsideDownTextOfLines)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor
