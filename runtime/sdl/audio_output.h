// The sound device: opened once at start when there is one, playing the queued tones.
#pragma once

#include "runtime/tone_player.h"

namespace runtime::sdl {

// Opens the device, 48 kHz stereo, and returns its player; nullptr without a device.
TonePlayer* OpenAudioOutput();

// Stops the device before the process ends.
void CloseAudioOutput();

}  // namespace runtime::sdl
