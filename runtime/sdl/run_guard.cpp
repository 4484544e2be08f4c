#include "runtime/sdl/run_guard.h"

#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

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

// The process about to fork, as its child sees it.
pid_t forkingProcess = 0;

void BeforeFork() {
  forkingProcess = getpid();
}

// A child (SDL shows its message boxes from one) is no part of the run: it takes SIGTERM
// and SIGINT as any program does, and it ends with the tutor rather than stay on screen.
void InChild() {
  sigset_t none;
  sigemptyset(&none);
  pthread_sigmask(SIG_SETMASK, &none, nullptr);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The tutor may have ended before the line above: nothing would tell this child then.
  if (getppid() != forkingProcess) _exit(1);
}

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
  pthread_atfork(BeforeFork, nullptr, InChild);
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
