// The sound device: opened once at start when there is one, playing the queued tones.
#pragma once

#include "runtime/tone_player.h"

namespace runtime::sdl {

// Opens the device, 48 kHz stereo, on a thread of its own (the sound libraries can take a
// tenth of a second, which the first frames should not wait for), then hands its player
// to `attach`; without a device nothing is attached.
void StartAudioOutput(void (*attach)(TonePlayer* player));

// Stops the device before the process ends; does nothing while it is still opening, and
// gives up within a quarter of a second on a device that no longer takes its samples.
void CloseAudioOutput();

}  // namespace runtime::sdl
