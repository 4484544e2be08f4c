// What the rest of the real backend asks of the main thread's event loop.
#pragma once

namespace runtime::sdl {

// Any thread: wakes the event loop from its wait for events, so that it looks at the
// requests, the page and the end at once. Does nothing before the window is open.
void WakeEventLoop();

}  // namespace runtime::sdl
