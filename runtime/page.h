// The 640x480 page of palette indices with its text cursor, text colour, pen, macro turn
// and drawing colour: plain state and the drawing that changes it. It knows no window and
// no lock; the operations of screen_runtime.h take the lock and call it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/screen_runtime.h"

namespace runtime {

inline constexpr int kPageWidth = 640;
inline constexpr int kPageHeight = 480;
inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 30;
inline constexpr int kScrollRows = 29;  // rows 1 to 29 scroll; row 30 never does
inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;

// Why a page operation refused its arguments: it then changed nothing.
enum class PageResult { kDone, kIllegalCall };

struct PenPosition {
  double x = 320;  // the pen keeps the unrounded end of a macro line
  double y = 240;
};

class Page {
 public:
  using Pixels = std::array<std::uint8_t, kPageWidth * kPageHeight>;

  Page();  // as a new mode-12 page

  // A new mode-12 page: all colour 0, cursor row 1 column 1, text colour 15, pen at the
  // centre, turn 0, drawing colour 15.
  void Reset();

  // Text
  PageResult SetTextCursor(int row, int column);
  PageResult SetColor(int foreground);
  void PrintText(const std::string& text, bool newLine);

  // Graphics
  PageResult SetPixel(int colour, Point point);
  PageResult DrawLine(int colour, LineKind kind, Point from, Point to);
  PageResult DrawCircle(int colour, Point centre, double radius, double aspect);
  PageResult FloodFill(int fillColour, int borderColour, Point seed);
  // Reads macro variables through the registry of MacroVariable.
  PageResult DrawMacro(const std::string& commands);

  // State, for the runtime's other operations and for tests.
  std::uint8_t Pixel(int x, int y) const { return pixels_[y * kPageWidth + x]; }
  const Pixels& pixels() const { return pixels_; }
  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }
  bool newLinePending() const { return newLinePending_; }
  int textColour() const { return textColour_; }
  int drawColour() const { return drawColour_; }
  PenPosition pen() const { return pen_; }
  double turnDegrees() const { return turnDegrees_; }

  // Bumped by every change, so the presenter can skip frames of an unchanged page.
  std::uint64_t changeCount() const { return changeCount_; }

  // The text state and pixels as a whole, for line entry, which puts the page back as it
  // was when the entry began before it prints a shortened line again.
  struct Snapshot;
  Snapshot TakeSnapshot() const;
  void Restore(const Snapshot& snapshot);

  // Exclusive-or of every pixel of the cell at (row, column) with the colour: the block
  // cursor of line entry. Doing it twice restores the cell.
  void XorCell(int row, int column, int colour);

 private:
  // Implementation helpers are the page's own business.
  void NewLineNow();
  void ScrollUp();
  void DrawGlyph(int row, int column, std::uint8_t byte);
  void PlotClipped(int x, int y, int colour);
  void Touch() { ++changeCount_; }

  // Graphics helpers
  // The pixels of a line between two whole-pixel ends, which may lie far off the page
  // (within 2^61 pixels); only the part on the page is visited.
  void DrawSegment(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int colour);

  Pixels pixels_{};
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  bool newLinePending_ = false;
  int textColour_ = 15;
  int drawColour_ = 15;
  PenPosition pen_;
  double turnDegrees_ = 0;
  std::uint64_t changeCount_ = 0;
};

struct Page::Snapshot {
  std::vector<std::uint8_t> pixels;
  int cursorRow = 1;
  int cursorColumn = 1;
  bool newLinePending = false;
};

}  // namespace runtime
