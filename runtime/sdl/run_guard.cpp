#include "runtime/sdl/run_guard.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <string>
#include <thread>

#include "runtime/sdl/shut_down.h"

namespace runtime::sdl {

namespace {

std::atomic<bool> opened{false};

timespec ToTimespec(std::chrono::nanoseconds duration) {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(duration);
  return timespec{static_cast<std::time_t>(seconds.count()),
                  static_cast<long>((duration - seconds).count())};
}

}  // namespace

void GuardTheRun(std::chrono::milliseconds openingLimit) {
  sigset_t endSignals;
  sigemptyset(&endSignals);
  sigaddset(&endSignals, SIGTERM);
  sigaddset(&endSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
  std::thread([endSignals, openingLimit] {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + openingLimit;
    for (;;) {
      // Only the opening has a limit; once open, a wait of an hour is as good as forever.
      const auto wait = opened.load() ? std::chrono::nanoseconds(std::chrono::hours(1))
                                      : std::max(deadline - Clock::now(), Clock::duration{});
      const timespec timeout = ToTimespec(wait);
      const int signal = sigtimedwait(&endSignals, nullptr, &timeout);
      if (signal == SIGTERM || signal == SIGINT) ShutDownAndExit(0);
      if (signal < 0 && errno == EAGAIN && !opened.load() && Clock::now() >= deadline) {
        const std::string line =
            "the X display did not answer within " +
            std::to_string(std::chrono::ceil<std::chrono::seconds>(openingLimit).count()) +
            " seconds";
        ShutDownAndExit(1, line.c_str());
      }
    }
  }).detach();
}

void WindowOpened() {
  opened.store(true);
}

}  // namespace runtime::sdl
