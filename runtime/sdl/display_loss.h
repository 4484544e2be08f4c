// What happens when the X display goes away under a running tutor.
#pragma once

namespace runtime::sdl {

// From then on a lost connection to the X display ends the run with one line on standard
// error and status 1.
void EndRunOnDisplayLoss();

}  // namespace runtime::sdl
