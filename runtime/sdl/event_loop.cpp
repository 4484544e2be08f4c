// The main thread of the real platform: opening the window, and the event loop with its
// presenter.
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <new>
#include <string>

#include "runtime/runtime.h"
#include "runtime/sdl/audio_output.h"
#include "runtime/sdl/event_loop.h"
#include "runtime/sdl/frame_pacing.h"
#include "runtime/sdl/key_mapping.h"
#include "runtime/sdl/keyboard_layout.h"
#include "runtime/sdl/message_boxes.h"
#include "runtime/sdl/run_guard.h"
#include "runtime/sdl/sdl_backend.h"
#include "runtime/sdl/sdl_platform.h"
#include "runtime/sdl/shut_down.h"
#include "runtime/sdl/standard_error.h"
#include "runtime/sdl/window.h"
#include "runtime/sdl/x_errors.h"

namespace runtime::sdl {

namespace {

// A display that takes the connection and then never answers would hold the start forever.
constexpr auto kOpeningLimit = std::chrono::seconds(10);

Window window;
KeyMapping keyMapping;
Uint32 wakeEventType = static_cast<Uint32>(-1);

// The layout may change while the tutor runs; SDL says when.
void ReadKeyboardLayout() {
  keyMapping.SetRightAltIsAltGr(RightAltIsAltGr(window.handle()));
}

void OutOfMemory() {
  TheSdlBackend().ReportOutOfMemory();
}

// Handles one event; true when the window was exposed and needs its frame again.
bool Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      ShutDownAndExit(0);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) ShutDownAndExit(0);
      return event.window.event == SDL_WINDOWEVENT_EXPOSED;
    case SDL_SYSWMEVENT:
      OnWindowSystemEvent(event);
      return false;
    case SDL_KEYMAPCHANGED:
      ReadKeyboardLayout();
      return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTEDITING:
    case SDL_TEXTINPUT:
      for (const Key& key : keyMapping.KeysFor(event)) TheRuntime().keys.Push(key);
      return false;
    default:
      return false;
  }
}

void DropLogMessage(void*, int, SDL_LogPriority, const char*) {}

// The window's settings, which no environment variable may change, as the tutor takes
// none. The sound driver is not among them: SDL_AUDIODRIVER still picks it, which the
// tests use to stand a file or a pipe in for a sound card.
void SetHints() {
  const auto set = [](const char* name, const char* value) {
    SDL_SetHintWithPriority(name, value, SDL_HINT_OVERRIDE);
  };
  // Only an X window that a person sees will do: left to the environment SDL may take a
  // dummy or offscreen driver, and the tutor would run unseen.
  set(SDL_HINT_VIDEODRIVER, "x11");
  // Without this SDL emulates the window's framebuffer with OpenGL, in software where
  // there is no GPU: fourteen times the CPU and eight times the memory.
  set(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  set(SDL_HINT_RENDER_DRIVER, "software");
  set(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // SIGTERM and SIGINT are the run guard's, which ends the run whatever the loop does.
  set(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

// The first line of a library's report, as printable text.
std::string FirstLine(const std::string& report) {
  std::string line;
  for (const char c : report) {
    if (c == '\n' && !line.empty()) break;
    if (static_cast<unsigned char>(c) >= ' ' && c != 0x7F) line += c;
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line.substr(0, 200);
}

// A display that refuses the connection has libxcb print its reason, and Xlib more:
// the tutor says it in one line of its own instead.
bool OpenWindowQuietly() {
  StandardErrorCapture capture;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    const std::string reason = FirstLine(capture.Finish());
    const std::string line =
        reason.empty() ? "no X display to open the window on (" + std::string(SDL_GetError()) + ")"
                       : "the X display refused the connection (" + reason + ")";
    SayOneLine(line.c_str());
    return false;
  }
  if (!window.Open()) {
    SayOneLine(("cannot open the window: " + std::string(SDL_GetError())).c_str());
    return false;
  }
  return true;
}

}  // namespace

bool OpenPlatform() {
  GuardTheRun(kOpeningLimit);
  // SDL's log (the warnings of the disk sound driver, say) is no part of the tutor's output.
  SDL_LogSetOutputFunction(DropLogMessage, nullptr);
  SetHints();
  EndRunOnXErrors();
  if (!OpenWindowQuietly()) return false;
  WatchWindow(window.handle());
  ReadKeyboardLayout();
  wakeEventType = SDL_RegisterEvents(1);
  SetBoxParent(window.handle());
  TheSdlBackend().BindToMainThread();
  std::set_new_handler(OutOfMemory);
  SDL_StartTextInput();
  // The page as it is (a new black page) is on screen before the program starts.
  window.Present(false);
  WindowOpened();
  return true;
}

Backend& RealBackend() {
  return TheSdlBackend();
}

void WakeEventLoop() {
  if (wakeEventType == static_cast<Uint32>(-1)) return;
  SDL_Event event{};
  event.type = wakeEventType;
  SDL_PushEvent(&event);
}

void RunEventLoop() {
  SdlBackend& backend = TheSdlBackend();
  StartAudioOutput([](TonePlayer* player) { TheSdlBackend().AttachPlayer(player); });
  auto lastFrame = FrameClock::now() - kFramePeriod;
  bool exposed = false;
  for (;;) {
    const auto now = FrameClock::now();
    if (exposed) {
      window.Present(true);
      exposed = false;
    }
    const FramePlan plan = PlanFrame(window.PageChanged(), now - lastFrame);
    auto wakeAt = now + plan.wait;
    if (plan.show) {
      window.Present(false);
      lastFrame = now;
    }
    if (plan.fallAsleep) {
      // Asleep until an event, a box or the end is asked for, or the program changes the
      // page. Looking once more after raising the flag closes the gap in which a change
      // would neither be seen nor wake the loop.
      backend.SetPresenterAsleep(true);
      if (window.PageChanged()) wakeAt = now;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wakeAt - FrameClock::now());
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::max<long>(wait.count(), 1)))) {
      exposed = Handle(event) || exposed;
      while (SDL_PollEvent(&event)) exposed = Handle(event) || exposed;
    }
    backend.SetPresenterAsleep(false);
    backend.ServeRequests();
  }
}

}  // namespace runtime::sdl
