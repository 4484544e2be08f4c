// The main thread of the real platform: opening the window, the event loop with its
// presenter, and the end of the process.
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "runtime/runtime.h"
#include "runtime/sdl/audio_output.h"
#include "runtime/sdl/display_loss.h"
#include "runtime/sdl/key_mapping.h"
#include "runtime/sdl/message_boxes.h"
#include "runtime/sdl/sdl_backend.h"
#include "runtime/sdl/sdl_platform.h"
#include "runtime/sdl/window.h"

namespace runtime::sdl {

namespace {

using Clock = std::chrono::steady_clock;
// About 30 frames a second at most: smooth for typing and drawing, cheap when idle.
constexpr auto kFramePeriod = std::chrono::milliseconds(32);
// A sleeping presenter is woken by every change of the page; this only bounds the sleep.
constexpr auto kQuietWait = std::chrono::milliseconds(500);

Window window;
Uint32 wakeEventType = static_cast<Uint32>(-1);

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
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT:
      for (const Key& key : KeysForEvent(event)) TheRuntime().keys.Push(key);
      return false;
    default:
      return false;
  }
}

}  // namespace

bool OpenPlatform() {
  // Without this SDL emulates the window's framebuffer with OpenGL, in software where
  // there is no GPU: fourteen times the CPU and eight times the memory.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // Only a window a person sees will do: left to itself SDL falls back to an offscreen
  // driver when there is no display, and the tutor would run unseen.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  EndRunOnDisplayLoss();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "%s: no X display to open the window on (%s)\n",
                 program_invocation_short_name, SDL_GetError());
    return false;
  }
  if (!window.Open()) {
    std::fprintf(stderr, "%s: cannot open the window: %s\n", program_invocation_short_name,
                 SDL_GetError());
    return false;
  }
  wakeEventType = SDL_RegisterEvents(1);
  SetBoxParent(window.handle());
  TheSdlBackend().BindToMainThread();
  std::set_new_handler(OutOfMemory);
  SDL_StartTextInput();
  // The page as it is (a new black page) is on screen before the program starts.
  window.Present(false);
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
  // At most one frame a period. After a quiet spell the next change shows at once.
  auto lastFrame = Clock::now() - kFramePeriod;
  bool exposed = false;
  for (;;) {
    const auto now = Clock::now();
    auto wakeAt = lastFrame + kFramePeriod;
    if (exposed) {
      window.Present(true);
      exposed = false;
    }
    if (window.PageChanged()) {
      if (now >= wakeAt) {
        window.Present(false);
        lastFrame = now;
        wakeAt = now + kFramePeriod;  // drawing usually goes on: look again then
      }
    } else if (now >= wakeAt) {
      // Nothing to show: sleep until an event, a box or the end is asked for, or the
      // program changes the page. Looking once more after raising the flag closes the
      // gap in which a change would neither be seen nor wake the loop.
      backend.SetPresenterAsleep(true);
      wakeAt = window.PageChanged() ? now : now + kQuietWait;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wakeAt - Clock::now());
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::max<long>(wait.count(), 1)))) {
      exposed = Handle(event) || exposed;
      while (SDL_PollEvent(&event)) exposed = Handle(event) || exposed;
    }
    backend.SetPresenterAsleep(false);
    backend.ServeRequests();
  }
}

void ShutDownAndExit(int status) {
  CloseAudioOutput();
  std::fflush(stdout);
  // _Exit runs no destructors: the program thread may still be using the runtime.
  std::_Exit(status);
}

}  // namespace runtime::sdl
