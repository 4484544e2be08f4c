// The cost of the page's four-neighbour fill: the clock's dial (about 53,000 pixels inside
// its outline) and the whole page, beside a memset of the whole page in the same run.
// The dial fill runs once a second in the live clock; the goal is that it costs at most 25
// times the memset of the whole page.
#include <benchmark/benchmark.h>

#include <cstring>

#include "runtime/page.h"

namespace {

using runtime::Page;

void BM_MemsetWholePage(benchmark::State& state) {
  Page::Pixels pixels{};
  int colour = 0;
  for (auto _ : state) {
    std::memset(pixels.data(), colour, pixels.size());
    colour ^= 7;
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * pixels.size());
}
BENCHMARK(BM_MemsetWholePage);

void BM_FloodFillDial(benchmark::State& state) {
  Page page;
  page.DrawCircle(8, {320, 240}, 150, 1.33);
  int colour = 7;
  for (auto _ : state) {
    page.FloodFill(colour, 8, {320, 240});
    colour ^= 3;  // 7 and 4 by turns, as the hands leave other colours on the dial
    benchmark::DoNotOptimize(page.pixels().data());
  }
  std::int64_t dial = 0;
  for (const std::uint8_t pixel : page.pixels()) dial += pixel != 8 && pixel != 0 ? 1 : 0;
  state.counters["pixels"] = static_cast<double>(dial);
}
BENCHMARK(BM_FloodFillDial);

void BM_FloodFillWholePage(benchmark::State& state) {
  Page page;
  int colour = 1;
  for (auto _ : state) {
    page.FloodFill(colour, 15, {0, 0});
    colour ^= 3;
    benchmark::DoNotOptimize(page.pixels().data());
  }
  state.counters["pixels"] = static_cast<double>(page.pixels().size());
}
BENCHMARK(BM_FloodFillWholePage);

}  // namespace
