// The one way the real run ends, whichever thread ends it.
#pragma once

namespace runtime::sdl {

// Any thread: says the line (when given) on standard error, closes the sound device and
// ends the process at once with the status, whatever the other threads are doing. Only
// the first call ends the run; any other waits for it. In a child process of the tutor it
// only ends that child, with the status and without a word.
[[noreturn]] void ShutDownAndExit(int status, const char* line = nullptr);

}  // namespace runtime::sdl
