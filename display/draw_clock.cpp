// The static clock picture, drawn once: the bezel ring cut into twelve shaded sectors by
// red separators, the light-grey dial, the four empty digit cells and the colon.
//
// The picture is built in layers. Red rays from the centre are cut back by the two
// background fills to the pieces inside the ring, which become the separators; the two
// outlines are drawn three times over the same pixels: blue to bound the background
// fills, red to close the sectors for their fills, and dark grey, the colour they keep.
#include <cstdint>
#include <string>

#include "display/clock_centre.h"
#include "display/display.h"
#include "runtime/screen_runtime.h"

namespace {

constexpr double kAspect = 1.33;
constexpr double kInnerRadius = 150;
constexpr double kOuterRadius = 165;

struct BezelSector {
  Point seed;
  int colour = 0;
};

// In the order of their fills, from 12 o'clock counter-clockwise: the upper-left quarter
// white, the lower-right quarter dark grey, the other two light grey.
constexpr BezelSector BezelSectors[] = {
    {{280, 90}, 15}, {{240, 120}, 15}, {{200, 220}, 15}, {{200, 250}, 7},
    {{230, 350}, 7}, {{250, 370}, 7},  {{360, 390}, 8},  {{420, 330}, 8},
    {{430, 280}, 8}, {{430, 190}, 7},  {{410, 140}, 7},  {{380, 100}, 7},
};

}  // namespace

void DrawClock() {
  std::string rayTail;
  MacroVariable rayTurn;  // named by every ray macro, which reads its current value
  std::int16_t x1 = 0;
  std::int16_t y1 = 0;
  std::int16_t x2 = 0;
  std::int16_t y2 = 0;

  // One seven-segment cell from x1, y1, x2, y2: dark-grey walls on black whose closed
  // black areas are the seven segments. Rows 65, 70, 75 and 120 are absolute; every
  // cell lies on rows 20 to 120.
  const auto DrawDigitCell = [&] {
    DrawLine(8, LineKind::kFilledBox, {x1, y1}, {x2, y2});
    DrawLine(0, LineKind::kFilledBox, {x1 + 1, y1 + 1}, {x2 - 1, y2 - 1});
    DrawLine(8, LineKind::kFilledBox, {x1 + 10, y1 + 10}, {x2 - 10, y2 - 10});
    DrawLine(0, LineKind::kFilledBox, {x1 + 11, y1 + 11}, {x2 - 11, y2 - 11});
    DrawLine(8, LineKind::kFilledBox, {x1 + 10, y1 + 45}, {x2 - 10, y1 + 55});
    DrawLine(0, LineKind::kFilledBox, {x1 + 11, y1 + 46}, {x2 - 11, y1 + 54});
    DrawLine(8, LineKind::kLine, {x1, y1}, {x2 - 30, y1 + 10});
    DrawLine(8, LineKind::kLine, {x2, y1}, {x2 - 10, y1 + 10});
    DrawLine(8, LineKind::kLine, {x1, 70}, {x2 - 30, 65});
    DrawLine(8, LineKind::kLine, {x1, 70}, {x2 - 30, 75});
    DrawLine(8, LineKind::kLine, {x1 + 30, 65}, {x2, 70});
    DrawLine(8, LineKind::kLine, {x1 + 30, 75}, {x2, 70});
    DrawLine(8, LineKind::kLine, {x1, 120}, {x2 - 30, y2 - 10});
    DrawLine(8, LineKind::kLine, {x2, 120}, {x2 - 10, y2 - 10});
    // The middle bar's end walls are opened so that its fill reaches the pointed ends.
    DrawLine(0, LineKind::kLine, {x1 + 10, y1 + 46}, {x1 + 10, y1 + 54});
    DrawLine(0, LineKind::kLine, {x1 + 30, y1 + 46}, {x1 + 30, y1 + 54});
  };

  // The rays start at the pen, which a fresh page leaves at the centre.
  rayTail = "NU600";
  for (rayTurn = 0; rayTurn <= 330; rayTurn = static_cast<std::int16_t>(rayTurn + 30)) {
    DrawMacro("TA=" + VariableReference(kInteger16TypeCode, rayTurn) + "C4" + rayTail);
  }

  DrawCircle(1, kClockCentre, kInnerRadius, kAspect);
  DrawCircle(1, kClockCentre, kOuterRadius, kAspect);
  // Both seeds are red ray pixels; only the blue border stops these fills.
  FloodFill(7, 1, kClockCentre);
  FloodFill(0, 1, {130, kClockCentre.y});

  DrawCircle(4, kClockCentre, kInnerRadius, kAspect);
  DrawCircle(4, kClockCentre, kOuterRadius, kAspect);
  for (const BezelSector& sector : BezelSectors) {
    FloodFill(sector.colour, 4, sector.seed);
  }

  DrawCircle(8, kClockCentre, kOuterRadius, kAspect);
  DrawCircle(8, kClockCentre, kInnerRadius, kAspect);

  x1 = 410;
  y1 = 20;
  x2 = 450;
  y2 = 120;
  DrawDigitCell();
  x1 += 50;
  x2 += 50;
  DrawDigitCell();
  DrawLine(10, LineKind::kFilledBox, {510, 45}, {520, 60});
  DrawLine(10, LineKind::kFilledBox, {510, 75}, {520, 90});
  x1 += 70;
  x2 += 70;
  DrawDigitCell();
  x1 += 50;
  x2 += 50;
  DrawDigitCell();
}
