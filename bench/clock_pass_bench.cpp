// The drawing and printing of one live clock pass with the words shown, beside a memset of
// the whole page as a yardstick for this machine: the pass should cost at most about 40
// memsets.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>

#include "display/display.h"
#include "runtime/headless/headless_backend.h"
#include "runtime/page.h"
#include "runtime/runtime.h"
#include "runtime/screen_runtime.h"
#include "shell/shell.h"
#include "texts/shared_texts.h"

namespace {

void BM_MemsetPage(benchmark::State& state) {
  static std::array<std::uint8_t, runtime::kPageWidth * runtime::kPageHeight> page;
  int value = 0;
  for (auto _ : state) {
    std::memset(page.data(), value++ & 15, page.size());
    benchmark::DoNotOptimize(page.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemsetPage);

// One pass of the live clock with the words shown, through Clock itself: a key waiting
// makes it return at the end of its first pass. The headless clock's waits cost next to
// nothing, so this is the pass's drawing and printing. The time moves on by 61 seconds each
// time, so the hands, the digits and the sentence all change.
void BM_ClockPassDrawing(benchmark::State& state) {
  runtime::HeadlessBackend backend;
  runtime::Install(backend);
  SetScreenMode(12);
  DrawClock();
  language = "English";
  const std::string showWords = "Show words";
  std::int64_t second = 0;
  for (auto _ : state) {
    backend.SetClock(std::chrono::seconds(second % 86400));
    backend.Type("k");
    benchmark::DoNotOptimize(Clock(showWords));
    second += 61;
  }
}
BENCHMARK(BM_ClockPassDrawing);

}  // namespace
