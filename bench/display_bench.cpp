// What one live-clock pass costs the clock display: the hands with a second hand and the
// four digits, beside a plain memset of the whole page as a yardstick for the machine.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "display/display.h"
#include "runtime/headless/headless_backend.h"
#include "runtime/runtime.h"

namespace {

std::string TwoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

// A fresh headless page with the static clock picture on it.
class ClockPage {
 public:
  ClockPage() {
    runtime::Install(backend_);
    DrawClock();
  }

 private:
  runtime::HeadlessBackend backend_;
};

void BM_MemsetPage(benchmark::State& state) {
  runtime::Page::Pixels pixels{};
  int colour = 0;
  for (auto _ : state) {
    std::memset(pixels.data(), colour, pixels.size());
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
    colour = (colour + 1) & 15;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(pixels.size()));
}
BENCHMARK(BM_MemsetPage);

// Walks through the times of a day in steps of 61 seconds, so that every pass moves all
// three hands as the live clock's passes do over a minute.
void BM_ShowTimeWithSecondHand(benchmark::State& state) {
  ClockPage clock;
  int second = 0;
  for (auto _ : state) {
    const int hour = second / 3600 % 24;
    const int minute = second / 60 % 60;
    ShowTime(TwoDigits(hour), TwoDigits(minute), TwoDigits(second % 60));
    second = (second + 61) % 86400;
  }
}
BENCHMARK(BM_ShowTimeWithSecondHand);

void BM_ShowTimeDigital(benchmark::State& state) {
  ClockPage clock;
  int minuteOfDay = 0;
  for (auto _ : state) {
    std::string hourText = TwoDigits(minuteOfDay / 60);
    std::string minuteText = TwoDigits(minuteOfDay % 60);
    ShowTimeDigital(hourText, minuteText);
    minuteOfDay = (minuteOfDay + 1) % 1440;
  }
}
BENCHMARK(BM_ShowTimeDigital);

}  // namespace
