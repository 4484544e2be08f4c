// The drawing and printing of one live clock pass with the words shown, beside a memset of
// the whole page as a yardstick for this machine: the pass should cost at most about 40
// memsets.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "display/display.h"
#include "runtime/headless/headless_backend.h"
#include "runtime/page.h"
#include "runtime/runtime.h"
#include "runtime/screen_runtime.h"
#include "shell/shell.h"
#include "words/words.h"

namespace {

std::string TwoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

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

// What a pass does between its readings of the clock and its key, for a time that moves
// on by a second each time, across the minutes and hours.
void BM_ClockPassDrawing(benchmark::State& state) {
  runtime::HeadlessBackend backend;
  runtime::Install(backend);
  SetScreenMode(12);
  DrawClock();
  language = "English";
  int second = 0;
  for (auto _ : state) {
    const int hour = second / 3600 % 24;
    const int minute = second / 60 % 60;
    const std::string timeText =
        TwoDigits(hour) + ":" + TwoDigits(minute) + ":" + TwoDigits(second % 60);
    hourText = TwoDigits(hour);
    minuteText = TwoDigits(minute);
    const std::string secondText = TwoDigits(second % 60);
    ShowTime(hourText, minuteText, secondText);
    ShowTimeDigital(hourText, minuteText);
    SetTextCursor(3, 36);
    SetColor(15);
    PrintText(timeText);
    Borrar(27);
    const std::string timeWords = ReadTime(hourText, minuteText);
    SetTextCursor(27, static_cast<int>(RoundHalfEven(40.0 - timeWords.size() / 2.0)));
    PrintText(timeWords, NewLine::kYes);
    benchmark::DoNotOptimize(runtime::TheRuntime().page.pixels().data());
    second += 61;  // a different second hand, minute and, now and then, hour each time
  }
}
BENCHMARK(BM_ClockPassDrawing);

}  // namespace
