#include "runtime/sdl/audio_output.h"

#include <SDL2/SDL.h>
#include <alsa/asoundlib.h>

#include <mutex>
#include <optional>
#include <span>
#include <thread>

namespace runtime::sdl {

namespace {

constexpr int kRate_hz = 48000;
// About 43 ms a buffer: the tone starts soon after it is queued, and an idle device
// wakes its thread fewer times a second.
constexpr Uint16 kBufferFrames = 2048;

std::mutex deviceLock;  // opening against closing
SDL_AudioDeviceID device = 0;
std::optional<TonePlayer> player;

void FillBuffer(void* data, Uint8* stream, int length_bytes) {
  auto* samples = reinterpret_cast<std::int16_t*>(stream);
  static_cast<TonePlayer*>(data)->Fill(
      std::span(samples, static_cast<std::size_t>(length_bytes) / sizeof(std::int16_t)));
}

// The sound library reports each failure on standard error while SDL tries one device
// after another; a machine without sound is no fault of the run, so those reports go.
// (Silencing standard error itself would also swallow what other threads say meanwhile.)
void DropSoundLibraryReport(const char*, int, const char*, int, const char*, ...) {}

TonePlayer* OpenAudioOutput() {
  const std::lock_guard guard(deviceLock);
  snd_lib_error_set_handler(DropSoundLibraryReport);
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
  if (device == 0) {
    // Without a device the subsystem would still poll for one ten times a second.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return &*player;
}

}  // namespace

void StartAudioOutput(void (*attach)(TonePlayer* player)) {
  std::thread([attach] {
    if (TonePlayer* opened = OpenAudioOutput()) {
      // Attached before it plays: a tone queued once the device runs is never lost.
      attach(opened);
      const std::lock_guard guard(deviceLock);
      if (device != 0) SDL_PauseAudioDevice(device, 0);
    }
  }).detach();
}

void CloseAudioOutput() {
  const std::unique_lock guard(deviceLock, std::try_to_lock);
  if (!guard.owns_lock()) return;
  if (device != 0) SDL_CloseAudioDevice(device);
  device = 0;
}

}  // namespace runtime::sdl
