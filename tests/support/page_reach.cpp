/*
 * Finds the pixels a seed reaches with an explicit stack instead of recursion; each pixel is
 * marked when pushed, so none is pushed twice.
 */
#include "tests/support/page_reach.h"

void MarkReach(const runtime::Page::Pixels& pixels, Point seed, std::uint8_t border,
               std::vector<bool>& reached) {
  const std::size_t start = PixelIndex(seed.x, seed.y);
  if (pixels[start] == border || reached[start]) return;
  std::vector<Point> todo{seed};
  reached[start] = true;
  while (!todo.empty()) {
    const Point p = todo.back();
    todo.pop_back();
    const Point next[] = {{p.x - 1, p.y}, {p.x + 1, p.y}, {p.x, p.y - 1}, {p.x, p.y + 1}};
    for (const Point n : next) {
      // Neighbours off the page are skipped, so the walk never wraps from one row's edge onto the
      // next row.
      if (n.x < 0 || n.x >= runtime::kPageWidth || n.y < 0 || n.y >= runtime::kPageHeight) {
        continue;
      }
      const std::size_t i = PixelIndex(n.x, n.y);
      if (reached[i] || pixels[i] == border) continue;
      reached[i] = true;
      todo.push_back(n);
    }
  }
}
