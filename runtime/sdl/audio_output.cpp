#include "runtime/sdl/audio_output.h"

#include <SDL2/SDL.h>

#include <optional>
#include <span>

namespace runtime::sdl {

namespace {

constexpr int kRate_hz = 48000;
// About 43 ms a buffer: the tone starts soon after it is queued, and an idle device
// wakes its thread fewer times a second.
constexpr Uint16 kBufferFrames = 2048;

SDL_AudioDeviceID device = 0;
std::optional<TonePlayer> player;

void FillBuffer(void* data, Uint8* stream, int length_bytes) {
  auto* samples = reinterpret_cast<std::int16_t*>(stream);
  static_cast<TonePlayer*>(data)->Fill(
      std::span(samples, static_cast<std::size_t>(length_bytes) / sizeof(std::int16_t)));
}

}  // namespace

TonePlayer* OpenAudioOutput() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  player.emplace(kRate_hz);
  SDL_AudioSpec wanted{};
  wanted.freq = kRate_hz;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = kBufferFrames;
  wanted.callback = FillBuffer;
  wanted.userdata = &*player;
  // No changes allowed: SDL converts to whatever the device takes.
  device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) return nullptr;
  SDL_PauseAudioDevice(device, 0);
  return &*player;
}

void CloseAudioOutput() {
  if (device != 0) SDL_CloseAudioDevice(device);
  device = 0;
}

}  // namespace runtime::sdl
