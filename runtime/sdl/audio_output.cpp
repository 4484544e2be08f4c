#include "runtime/sdl/audio_output.h"

#include <SDL2/SDL.h>
#include <alsa/asoundlib.h>

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <cstdint>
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

// Enough for a device that still takes its samples: its thread sleeps a buffer at most.
constexpr auto kCloseLimit = std::chrono::milliseconds(250);

std::mutex deviceLock;  // opening against closing
SDL_AudioDeviceID device = 0;
std::optional<TonePlayer> player;
std::atomic<bool> closed{false};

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

void* CloseDevice(void* closing) {
  SDL_CloseAudioDevice(static_cast<SDL_AudioDeviceID>(reinterpret_cast<std::uintptr_t>(closing)));
  closed.store(true);
  return nullptr;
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
  if (!guard.owns_lock() || device == 0) return;
  // SDL's close waits for the device's thread, which a device that no longer takes its
  // samples (a stalled sound server, a pipe nobody reads) holds forever: the close gets a
  // thread of its own and a moment, and the run ends without it after that. A thread
  // that cannot be made (memory ran out) leaves the device to the end of the process.
  pthread_t closer;
  if (pthread_create(&closer, nullptr, CloseDevice,
                     reinterpret_cast<void*>(static_cast<std::uintptr_t>(device))) != 0) {
    return;
  }
  pthread_detach(closer);
  device = 0;
  const auto until = std::chrono::steady_clock::now() + kCloseLimit;
  while (!closed.load() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace runtime::sdl
