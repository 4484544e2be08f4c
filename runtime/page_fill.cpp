// The four-neighbour fill, run by run with a stack of its own, so that even a fill of the
// whole page costs about one pass over its pixels and no deep recursion. Each run is filled
// while the row is scanned, and only the parts of the next and previous rows that lie beside
// new pixels are looked at again. Pixels reached are first marked with a value that is no
// colour: the fill colour cannot serve as the mark, because pixels that already have it must
// not stop the fill. The runs marked are then painted in the fill colour.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "runtime/page.h"
#include "runtime/page_colours.h"

namespace runtime {

namespace {

constexpr std::uint8_t kReached = 0xFF;

// Columns left to right..right of row y still to be looked at, found from the row y - dy.
struct PendingRun {
  int left = 0;
  int right = 0;
  int y = 0;
  int dy = 0;
};

struct FilledRun {
  int left = 0;
  int right = 0;
  int y = 0;
};

class RowScanner {
 public:
  explicit RowScanner(std::uint8_t border) : border_(border), borders_(kOnes * border) {}

  bool Open(std::uint8_t pixel) const { return pixel != border_ && pixel != kReached; }

  // The first column from x on (up to the page width) whose pixel stops the fill, eight
  // pixels at a time.
  int RunEnd(const std::uint8_t* row, int x) const {
    while (x + 8 <= kPageWidth) {
      std::uint64_t word;
      std::memcpy(&word, row + x, sizeof word);
      const std::uint64_t stops = ZeroBytes(word ^ borders_) | ZeroBytes(word ^ kReachedBytes);
      if (stops != 0) {
        if constexpr (std::endian::native == std::endian::little) {
          return x + std::countr_zero(stops) / 8;
        } else {
          return x + std::countl_zero(stops) / 8;
        }
      }
      x += 8;
    }
    while (x < kPageWidth && Open(row[x])) ++x;
    return x;
  }

 private:
  static constexpr std::uint64_t kOnes = 0x0101010101010101;
  static constexpr std::uint64_t kHighs = 0x8080808080808080;
  static constexpr std::uint64_t kReachedBytes = kOnes * kReached;

  // The high bit of the first zero byte is set (later bytes may be set falsely).
  static std::uint64_t ZeroBytes(std::uint64_t word) { return (word - kOnes) & ~word & kHighs; }

  std::uint8_t border_;
  std::uint64_t borders_;
};

}  // namespace

// A border colour outside the palette is refused like a fill colour outside it. A seed off
// the page reaches no pixel of it, so nothing is painted, but the pen still goes there.
PageResult Page::FloodFill(int fillColour, int borderColour, Point seed) {
  if (!IsPaletteColour(fillColour) || !IsPaletteColour(borderColour)) {
    return PageResult::kIllegalCall;
  }
  pen_ = PenPosition{static_cast<double>(seed.x), static_cast<double>(seed.y)};
  drawColour_ = fillColour;
  Touch();
  const RowScanner scanner(static_cast<std::uint8_t>(borderColour));
  if (seed.x < 0 || seed.x >= kPageWidth || seed.y < 0 || seed.y >= kPageHeight ||
      !scanner.Open(Pixel(seed.x, seed.y))) {
    return PageResult::kDone;
  }

  std::vector<FilledRun> filled;
  filled.reserve(512);
  std::vector<PendingRun> pending;
  pending.reserve(256);
  pending.push_back(PendingRun{seed.x, seed.x, seed.y, 1});
  pending.push_back(PendingRun{seed.x, seed.x, seed.y - 1, -1});
  while (!pending.empty()) {
    PendingRun run = pending.back();
    pending.pop_back();
    if (run.y < 0 || run.y >= kPageHeight) continue;
    std::uint8_t* row = pixels_.data() + run.y * kPageWidth;
    int x = run.left;
    if (scanner.Open(row[x])) {
      // The row's open pixels reach left of the run: fill them and look back at them.
      while (x > 0 && scanner.Open(row[x - 1])) --x;
      if (x < run.left) {
        std::fill(row + x, row + run.left, kReached);
        filled.push_back(FilledRun{x, run.left - 1, run.y});
        pending.push_back(PendingRun{x, run.left - 1, run.y - run.dy, -run.dy});
      }
    }
    int next = run.left;
    while (next <= run.right) {
      const int end = scanner.RunEnd(row, next);
      if (end > next) {
        std::fill(row + next, row + end, kReached);
        filled.push_back(FilledRun{next, end - 1, run.y});
      }
      if (end > x) pending.push_back(PendingRun{x, end - 1, run.y + run.dy, run.dy});
      // Beyond the end of the run looked at: the row before needs a look there too.
      if (end - 1 > run.right) {
        pending.push_back(PendingRun{run.right + 1, end - 1, run.y - run.dy, -run.dy});
      }
      next = end + 1;
      while (next < run.right && !scanner.Open(row[next])) ++next;
      x = next;
    }
  }

  const auto fill = static_cast<std::uint8_t>(fillColour);
  for (const FilledRun& run : filled) {
    std::uint8_t* row = pixels_.data() + run.y * kPageWidth;
    std::fill(row + run.left, row + run.right + 1, fill);
  }
  return PageResult::kDone;
}

}  // namespace runtime
