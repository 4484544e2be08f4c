// The graphics operations of screen_runtime.h.
#include "runtime/page_access.h"
#include "runtime/screen_runtime.h"

using runtime::OnPage;
using runtime::Page;
using runtime::PageResult;

// Each operation here hands its page call to OnPage, which holds the page lock only for the call
// and raises illegal function call after releasing it when the page refused the arguments.
void SetPixel(int colour, Point point, SourceLine where) {
  OnPage(where, [=](Page& page) { return page.SetPixel(colour, point); });
}

void DrawLine(int colour, LineKind kind, Point from, Point to, SourceLine where) {
  OnPage(where, [=](Page& page) { return page.DrawLine(colour, kind, from, to); });
}

void DrawCircle(int colour, Point centre, double radius, double aspect, SourceLine where) {
  OnPage(where, [=](Page& page) { return page.DrawCircle(colour, centre, radius, aspect); });
}

void FloodFill(int fillColour, int borderColour, Point seed, SourceLine where) {
  OnPage(where, [=](Page& page) { return page.FloodFill(fillColour, borderColour, seed); });
}

void DrawMacro(const std::string& commands, SourceLine where) {
  // Capturing commands by reference is enough, since OnPage runs the lambda before it returns.
  OnPage(where, [&](Page& page) { return page.DrawMacro(commands); });
}

std::string VariableReference(int typeCode, const MacroVariable& variable, SourceLine where) {
  // Any type code but the 16-bit integer one is refused with an empty reference.
  if (typeCode != kInteger16TypeCode) {
    runtime::RaiseError(runtime::ErrorNumber::kIllegalFunctionCall, where);
    return "";
  }
  // Three bytes: the type code, then the locator low byte first; locator 0x0102 gives the code,
  // 0x02, 0x01.
  std::string reference(3, '\0');
  reference[0] = static_cast<char>(kInteger16TypeCode);
  reference[1] = static_cast<char>(variable.locator() & 0xFF);
  reference[2] = static_cast<char>(variable.locator() >> 8);
  return reference;
}
