// Starts a program and reports how long it took until its window first showed anything
// but black: usage first_frame PROGRAM. Prints "PID MILLISECONDS" and leaves the program
// running for the caller to measure further and end.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

extern char** environ;

namespace {

std::optional<long> WindowPid(Display* display, Window window) {
  static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::optional<long> pid;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) == Success &&
      data != nullptr && count == 1) {
    pid = *reinterpret_cast<long*>(data);
  }
  if (data != nullptr) XFree(data);
  return pid;
}

// True when a viewable top-level window of the process shows a pixel that is not black.
bool ShowsSomething(Display* display, pid_t pid) {
  const Window root = DefaultRootWindow(display);
  Window rootReturn = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count)) return false;
  bool shown = false;
  for (unsigned int i = 0; i < count && !shown; ++i) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, children[i], &attributes) ||
        attributes.map_state != IsViewable || WindowPid(display, children[i]) != pid) {
      continue;
    }
    XImage* image = XGetImage(display, root, attributes.x, attributes.y,
                              static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) continue;
    for (int y = 0; y < image->height && !shown; ++y) {
      for (int x = 0; x < image->width && !shown; ++x) shown = XGetPixel(image, x, y) != 0;
    }
    XDestroyImage(image);
  }
  if (children != nullptr) XFree(children);
  return shown;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PROGRAM\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  char* const programArgv[] = {argv[1], nullptr};
  if (posix_spawn(&pid, argv[1], nullptr, nullptr, programArgv, environ) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  const auto limit = start + std::chrono::seconds(30);
  while (!ShowsSomething(display, pid)) {
    if (std::chrono::steady_clock::now() > limit) {
      std::fprintf(stderr, "%s: no frame within 30 s\n", argv[0]);
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d %.1f\n", static_cast<int>(pid), ms);
  return 0;
}
