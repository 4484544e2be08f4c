// Starts a program and reports how long it took until its window first showed anything
// but black: usage first_frame PROGRAM. Prints "PID MILLISECONDS" and leaves the program
// running for the caller to measure further and end. The screen is read through shared
// memory every half millisecond, so the figure is late by about that much at most.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <spawn.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <thread>

extern char** environ;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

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

// Where a viewable top-level window of the process lies on the screen, if it has one.
std::optional<XWindowAttributes> ProgramWindow(Display* display, pid_t pid) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    return std::nullopt;
  }
  std::optional<XWindowAttributes> found;
  for (unsigned int i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) &&
        attributes.map_state == IsViewable && WindowPid(display, children[i]) == pid) {
      found = attributes;
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PROGRAM\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr || !XShmQueryExtension(display)) {
    std::fprintf(stderr, "%s: cannot open the display with shared memory\n", argv[0]);
    return 1;
  }
  const int screen = DefaultScreen(display);
  XShmSegmentInfo segment{};
  XImage* image = XShmCreateImage(display, DefaultVisual(display, screen),
                                  static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap,
                                  nullptr, &segment, kWidth, kHeight);
  segment.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * kHeight,
                         IPC_CREAT | 0600);
  segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
  segment.readOnly = False;
  XShmAttach(display, &segment);
  shmctl(segment.shmid, IPC_RMID, nullptr);  // gone once both sides let go

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  char* const programArgv[] = {argv[1], nullptr};
  if (posix_spawn(&pid, argv[1], nullptr, nullptr, programArgv, environ) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  const auto limit = start + std::chrono::seconds(30);
  for (;;) {
    if (std::chrono::steady_clock::now() > limit) {
      std::fprintf(stderr, "%s: no frame within 30 s\n", argv[0]);
      return 1;
    }
    const std::optional<XWindowAttributes> window = ProgramWindow(display, pid);
    bool shown = false;
    if (window && window->width >= kWidth && window->height >= kHeight &&
        XShmGetImage(display, DefaultRootWindow(display), image, window->x, window->y, AllPlanes)) {
      for (int y = 0; y < kHeight && !shown; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
        for (int x = 0; x < kWidth && !shown; ++x) shown = (row[x] & 0xFFFFFF) != 0;
      }
    }
    if (shown) break;
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d %.1f\n", static_cast<int>(pid), ms);
  XShmDetach(display, &segment);
  shmdt(segment.shmaddr);
  return 0;
}
