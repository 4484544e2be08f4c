#include "runtime/sdl/x_errors.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <csignal>
#include <string>

#include "runtime/sdl/shut_down.h"

namespace runtime::sdl {

namespace {

std::atomic<unsigned long> watchedWindow{0};

[[noreturn]] void FailWith(const std::string& what) {
  ShutDownAndExit(1, what.c_str());
}

void FailWindowGone() {
  FailWith("the window was destroyed by another program");
}

int DisplayLost(Display*) {
  FailWith("the connection to the X display was lost");
}

int ErrorReported(Display* display, XErrorEvent* error) {
  const unsigned long window = watchedWindow.load();
  if (window != 0 && error->resourceid == window &&
      (error->error_code == BadWindow || error->error_code == BadDrawable)) {
    FailWindowGone();
  }
  char name[128] = "";
  XGetErrorText(display, error->error_code, name, sizeof name);
  FailWith("the X display reported an error: " + std::string(name) + " (request " +
           std::to_string(error->request_code) + "." + std::to_string(error->minor_code) + ")");
}

}  // namespace

void EndRunOnXErrors() {
  // A write to the dead connection would otherwise kill the process by SIGPIPE before
  // anything is said; ignored, the write fails and the handler below is called.
  std::signal(SIGPIPE, SIG_IGN);
  XSetIOErrorHandler(DisplayLost);
  // Set before SDL opens the display: SDL's own handler passes errors on to this one.
  XSetErrorHandler(ErrorReported);
}

void WatchWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    watchedWindow.store(info.info.x11.window);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  }
}

void OnWindowSystemEvent(const SDL_Event& event) {
  const SDL_SysWMmsg* message = event.syswm.msg;
  if (message == nullptr || message->subsystem != SDL_SYSWM_X11) return;
  const XEvent& xevent = message->msg.x11.event;
  if (xevent.type == DestroyNotify && xevent.xdestroywindow.window == watchedWindow.load()) {
    FailWindowGone();
  }
}

}  // namespace runtime::sdl
