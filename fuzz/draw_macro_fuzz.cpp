// Drawing macros from arbitrary bytes, with live variables that the text names.
//
// Input: the values of four macro variables, a start pen, turn and drawing colour, then
// the macro text. In the text, "=" followed by a byte below 0xC0 becomes a reference to
// variable (byte % 4); "=" followed by any other byte is kept as it is, so that the next
// three bytes form a reference of any type code and locator, live or not.
//
// Properties:
// - a malformed macro reports error 5 once and changes nothing of the page: no pixel,
//   pen, turn or drawing colour;
// - a macro that is accepted reports nothing, and draws exactly what the same macro
//   draws with each reference replaced by the decimal digits of its variable's value;
// - neither changes the text cursor or the text colour.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_check.h"
#include "runtime/screen_runtime.h"

namespace {

struct Start {
  Point pen;
  int drawColour = 15;
  int turn = 0;
  int textColour = 15;
};

struct Outcome {
  std::size_t errors = 0;
  runtime::Page::Pixels pixels{};
  runtime::PenPosition pen;
  double turn = 0;
  int drawColour = 0;
  int textColour = 0;
  int cursorRow = 0;
  int cursorColumn = 0;
};

// Draws the macro on a page prepared from the start state and tells what it left.
Outcome Draw(const Start& start, const std::string& macro) {
  fuzz::FreshRuntime fresh;
  // A few strokes, so that "nothing changed" is also seen on a page that is not blank.
  DrawLine(9, LineKind::kBox, {100, 80}, {540, 400});
  DrawCircle(12, {320, 240}, 150, 1.33);
  DrawMacro("TA" + std::to_string(start.turn));
  SetPixel(start.drawColour, start.pen);
  SetColor(start.textColour);
  SetTextCursor(7, 11);
  FUZZ_CHECK(fresh.backend.errors().empty(), "the start state itself was refused");

  DrawMacro(macro);
  const runtime::LockedPage page = fresh.page();
  Outcome outcome;
  outcome.errors = fresh.backend.errors().size();
  outcome.pixels = page->pixels();
  outcome.pen = page->pen();
  outcome.turn = page->turnDegrees();
  outcome.drawColour = page->drawColour();
  outcome.textColour = page->textColour();
  outcome.cursorRow = page->cursorRow();
  outcome.cursorColumn = page->cursorColumn();
  return outcome;
}

bool SamePicture(const Outcome& a, const Outcome& b) {
  return a.pixels == b.pixels && a.pen.x == b.pen.x && a.pen.y == b.pen.y && a.turn == b.turn &&
         a.drawColour == b.drawColour;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  std::array<MacroVariable, 4> variables;
  for (MacroVariable& variable : variables) variable = input.ConsumeIntegral<std::int16_t>();
  Start start;
  start.pen = {input.ConsumeIntegralInRange(-2000, 2640),
               input.ConsumeIntegralInRange(-2000, 2480)};
  start.drawColour = input.ConsumeIntegralInRange(0, 15);
  start.turn = input.ConsumeIntegralInRange(-720, 720);
  start.textColour = input.ConsumeIntegralInRange(0, 15);
  const std::string raw = input.ConsumeRemainingBytesAsString();

  std::string macro;    // with references
  std::string spelled;  // with the values written out in their place
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const auto marker = static_cast<std::uint8_t>(i + 1 < raw.size() ? raw[i + 1] : 0xFF);
    if (raw[i] == '=' && marker < 0xC0) {
      const MacroVariable& variable = variables[marker % variables.size()];
      macro += "=" + VariableReference(2, variable);
      // The separator keeps the digits from running into a number that follows.
      spelled += std::to_string(static_cast<std::int16_t>(variable)) + ";";
      ++i;
    } else {
      macro += raw[i];
      spelled += raw[i];
    }
  }

  const Outcome before = Draw(start, "");
  FUZZ_CHECK(before.errors == 0, "an empty macro was refused");
  const Outcome drawn = Draw(start, macro);
  FUZZ_CHECK(drawn.errors <= 1, "one macro reported %zu errors", drawn.errors);
  FUZZ_CHECK(drawn.textColour == start.textColour, "text colour %d became %d", start.textColour,
             drawn.textColour);
  FUZZ_CHECK(drawn.cursorRow == 7 && drawn.cursorColumn == 11, "text cursor moved to %d,%d",
             drawn.cursorRow, drawn.cursorColumn);
  if (drawn.errors == 1) {
    FUZZ_CHECK(SamePicture(drawn, before), "a refused macro changed the page");
    return 0;
  }
  const Outcome byValue = Draw(start, spelled);
  FUZZ_CHECK(byValue.errors == 0, "the macro was accepted but not with its values spelled out");
  FUZZ_CHECK(SamePicture(drawn, byValue),
             "references and their values drew differently (pens %.17g,%.17g and %.17g,%.17g)",
             drawn.pen.x, drawn.pen.y, byValue.pen.x, byValue.pen.y);
  return 0;
}
