/*
 * Builds and shows the boxes of a failing run through SDL over the window given to SetBoxParent,
 * each naming the program by its short invocation name. When SDL cannot show a box, the same news
 * goes out as one line through SayOneLine and the run is told to end.
 */
#include "runtime/sdl/message_boxes.h"

#include <cerrno>
#include <cstdio>

#include "runtime/sdl/standard_error.h"

namespace runtime::sdl {

namespace {

// Null until SetBoxParent runs, so a box shown earlier has no parent window.
SDL_Window* parent = nullptr;

// The program's file name, as the boxes name it.
const char* ProgramName() {
  return program_invocation_short_name;
}

}  // namespace

void SetBoxParent(SDL_Window* window) {
  parent = window;
}

BoxTexts ErrorBoxTexts(const RuntimeError& error, const std::string& program) {
  return {"Unhandled Error #" + std::to_string(static_cast<int>(error.number)) + " - " + program,
          "Line: " + std::to_string(error.line) + " (in main module)\n" +
              std::string(ErrorMessage(error.number)) + "\nContinue?"};
}

ErrorChoice AskToContinue(const RuntimeError& error) {
  const BoxTexts texts = ErrorBoxTexts(error, ProgramName());
  const char* title = texts.title.c_str();
  const char* text = texts.text.c_str();
  constexpr int kYes = 1;
  constexpr int kNo = 0;
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, "No"},
  };
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_ERROR,   parent,  title,  text,
                               SDL_arraysize(buttons), buttons, nullptr};
  // Only the Yes id continues; any other id that comes back ends the run.
  int pressed = kNo;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) {
    // Said in one line, as the run ends here.
    const std::string line = texts.title + ": line " + std::to_string(error.line) + ", " +
                             std::string(ErrorMessage(error.number)) +
                             " (the box could not be shown: " + SDL_GetError() + ")";
    SayOneLine(line.c_str());
    return ErrorChoice::kEnd;
  }
  return pressed == kYes ? ErrorChoice::kContinue : ErrorChoice::kEnd;
}

void ShowOutOfMemoryBox() {
  // A fixed stack buffer with snprintf allocates nothing while memory is out; a longer name is cut
  // to fit 127 characters.
  char title[128];
  std::snprintf(title, sizeof title, "Critical Error - %s", ProgramName());
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, "Out of memory", parent) != 0) {
    SayOneLine("out of memory");
  }
}

}  // namespace runtime::sdl
