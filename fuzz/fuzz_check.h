// What the fuzz programs share: a property that fails stops the run with a message, so
// that libFuzzer keeps the input that broke it; and a fresh headless runtime per input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "runtime/headless/headless_backend.h"
#include "runtime/runtime.h"

// Stops the run when the property does not hold, naming it and the values that broke it.
#define FUZZ_CHECK(condition, ...)                                                          \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
      std::fprintf(stderr, "  " __VA_ARGS__);                                               \
      std::fprintf(stderr, "\n");                                                           \
      std::abort();                                                                         \
    }                                                                                       \
  } while (false)

// For the checking code of a fuzz program: its own branches are no news for the fuzzer, and
// without the coverage calls its loops over whole pages run many times faster.
#define FUZZ_UNCOVERED __attribute__((noinline, no_sanitize("coverage")))

namespace fuzz {

// The index of the first byte that differs, or count when none does.
FUZZ_UNCOVERED inline std::size_t FirstDifference(const std::uint8_t* a, const std::uint8_t* b,
                                                  std::size_t count) {
  std::size_t i = 0;
  while (i < count && a[i] == b[i]) ++i;
  return i;
}

// The headless backend of one input, installed with a fresh page, queue and generator.
class FreshRuntime {
 public:
  FreshRuntime() { runtime::Install(backend); }
  // The page, locked until the end of the statement (or while the handle is kept).
  runtime::LockedPage page() const { return runtime::TheRuntime().LockPage(); }
  runtime::HeadlessBackend backend;
};

}  // namespace fuzz
