// The whole tutor in the headless backend, from start-up on, driven by an arbitrary stream
// of keys, pauses and changes of the clock: live passes, menus, language switches, words
// shown and hidden, practice and learning visits, the end of the program.
//
// Input: three bytes give the start time of day, one the cost of each reading of the clock
// (so that readings fall on both sides of a change of the seconds). Then keys, one byte
// each, typed in bursts, with these bytes of their own:
//   '\n' p       the burst so far is typed; the next one waits p x 50 ms after it is taken
//   '#' s        a key without a character, of scan code s
//   '@' h m s    the clock jumps to that time of day (each byte taken modulo its range)
//   '\\' b       the byte b as a key, whatever it is
// A burst is typed once the tutor has taken every key of the one before: so the tutor
// sees both keys typed ahead and keys one at a time, up to twenty at once (five of them
// dropped by the full queue).
//
// Properties, after every wait of the tutor and at the end:
// - it never hangs: a burst's keys are all taken within about a second each;
// - the lasting part of the clock picture keeps exactly the pixels DrawClock gave it, so
//   nothing drew over it and the page never scrolled;
// - it raises no runtime error: every argument it passes is within range.
// S or Esc in the main loop ends the program: the next burst's key ends the run.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/display.h"
#include "fuzz/fuzz_check.h"
#include "runtime/screen_runtime.h"
#include "shell/shell.h"
#include "tests/support/clock_picture_guard.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::microseconds;

constexpr std::size_t kBurstLimit = 20;
constexpr microseconds kPauseUnit = 50ms;
// A burst's keys go one per live clock pass, and a pass lasts a second.
constexpr microseconds kTimePerKey = 1050ms;
constexpr microseconds kTimeToStart = 1500ms;
// Keeps each input to a few simulated minutes, so that the fuzzer tries many of them.
constexpr microseconds kInputTimeLimit = 10min;

struct Burst {
  std::vector<runtime::Key> keys;
  std::optional<microseconds> jumpTo;  // the time of day set when the burst is typed
  microseconds pause{0};               // after the burst before, once it was taken
};

struct Script {
  microseconds start{0};
  microseconds readingCost{0};
  std::vector<Burst> bursts;
};

microseconds TimeOfDay(std::uint8_t hour, std::uint8_t minute, std::uint8_t second) {
  return std::chrono::hours(hour % 24) + std::chrono::minutes(minute % 60) +
         std::chrono::seconds(second % 60);
}

Script ReadScript(const std::uint8_t* data, std::size_t size) {
  Script script;
  std::size_t at = 0;
  const auto next = [&]() -> std::uint8_t { return at < size ? data[at++] : 0; };
  const std::uint8_t hour = next();
  const std::uint8_t minute = next();
  const std::uint8_t second = next();
  script.start = TimeOfDay(hour, minute, second);
  const std::uint8_t cost = next();
  script.readingCost = cost < 0x80 ? microseconds(cost * 10) : 0us;

  Burst burst;
  microseconds total{0};
  const auto close = [&](microseconds pauseAfter) {
    if (!burst.keys.empty() || burst.jumpTo) script.bursts.push_back(burst);
    total += pauseAfter + kTimePerKey * static_cast<long>(burst.keys.size());
    burst = Burst{};
    burst.pause = pauseAfter;
  };
  while (at < size && total < kInputTimeLimit) {
    const std::uint8_t byte = next();
    switch (byte) {
      case '\n':
        close(kPauseUnit * next());
        continue;
      case '#':
        burst.keys.push_back(runtime::Key::Scan(next()));
        break;
      case '@': {
        const std::uint8_t h = next();
        const std::uint8_t m = next();
        const std::uint8_t s = next();
        burst.jumpTo = TimeOfDay(h, m, s);
        break;
      }
      case '\\':
        burst.keys.push_back(runtime::Key::Character(next()));
        break;
      default:
        burst.keys.push_back(runtime::Key::Character(byte));
        break;
    }
    if (burst.keys.size() == kBurstLimit) close(0us);
  }
  close(0us);
  return script;
}

// The lasting part of the clock picture, as DrawClock draws it on a fresh page.
const ClockPictureGuard& Guard() {
  static const ClockPictureGuard guard = [] {
    fuzz::FreshRuntime fresh;
    SetScreenMode(12);
    DrawClock();
    return ClockPictureGuard(fresh.page()->pixels());
  }();
  return guard;
}

// Types the bursts, each once the tutor has taken the last, and checks the properties
// after every wait of the tutor.
class Driver {
 public:
  Driver(const Script& script, runtime::HeadlessBackend& backend)
      : script_(script), backend_(backend) {}

  void operator()(runtime::HeadlessBackend&) {
    Check();
    const microseconds now = backend_.slept();
    const bool queueEmpty = runtime::TheRuntime().keys.Empty();
    if (!queueEmpty) {
      FUZZ_CHECK(now - typedAt_ <= takeLimit_,
                 "keys of burst %zu still waiting after %lld ms (limit %lld ms)", next_ - 1,
                 static_cast<long long>((now - typedAt_).count() / 1000),
                 static_cast<long long>(takeLimit_.count() / 1000));
      return;
    }
    if (!takenAt_) takenAt_ = now;
    if (next_ == script_.bursts.size()) {
      // Every key was taken: a little longer for the last to take effect, then the end.
      if (now - *takenAt_ > 3s) throw runtime::EndSignal{runtime::EndSignal::Reason::kTimeLimit};
      return;
    }
    const Burst& burst = script_.bursts[next_];
    if (now - *takenAt_ < burst.pause) return;
    if (burst.jumpTo) {
      backend_.SetClock(*burst.jumpTo);
    }
    std::size_t queued = 0;
    for (const runtime::Key& key : burst.keys) {
      if (runtime::TheRuntime().keys.Push(key)) ++queued;
    }
    typedAt_ = now;
    takeLimit_ = kTimeToStart + kTimePerKey * static_cast<long>(queued);
    takenAt_.reset();
    ++next_;
  }

  void Check() {
    if (const runtime::LockedPage page = runtime::TheRuntime().LockPage();
        page->changeCount() != checkedChanges_) {
      checkedChanges_ = page->changeCount();
      const std::optional<Point> change = Guard().FirstChange(page->pixels());
      FUZZ_CHECK(!change, "clock picture pixel (%d, %d) is now colour %d", change->x, change->y,
                 page->Pixel(change->x, change->y));
    }
    if (!backend_.errors().empty()) {
      const runtime::RuntimeError& error = backend_.errors().front();
      const std::string message(runtime::ErrorMessage(error.number));
      FUZZ_CHECK(false, "runtime error %d (%s) at line %d", static_cast<int>(error.number),
                 message.c_str(), error.line);
    }
  }

 private:
  const Script& script_;
  runtime::HeadlessBackend& backend_;
  std::size_t next_ = 0;
  microseconds typedAt_{0};
  microseconds takeLimit_{0};
  std::optional<microseconds> takenAt_;
  std::uint64_t checkedChanges_ = ~std::uint64_t{0};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Script script = ReadScript(data, size);
  Guard();
  fuzz::FreshRuntime fresh;
  fresh.backend.SetClock(script.start);
  fresh.backend.SetReadingCost(script.readingCost);
  Driver driver(script, fresh.backend);
  fresh.backend.onSleep = [&driver](runtime::HeadlessBackend& backend) { driver(backend); };
  try {
    MainRoutine();
  } catch (const runtime::EndSignal& end) {
    FUZZ_CHECK(end.status == 0, "the run ended with status %d", end.status);
  }
  driver.Check();
  return 0;
}
