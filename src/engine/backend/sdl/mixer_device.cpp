#include "engine/backend/sdl/mixer_device.hpp"

#include <cmath>

namespace engine::sdl {

MixerDevice::MixerDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return;
  open_ = true;
  Mix_AllocateChannels(Audio::kChannels);
  Mix_ReserveChannels(Audio::kReserved);
}

MixerDevice::~MixerDevice() {
  if (open_) {
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
  }
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<Millis> MixerDevice::load(int index, const std::string& path) {
  if (!open_) return std::nullopt;
  if (static_cast<int>(chunks_.size()) <= index)
    chunks_.resize(static_cast<std::size_t>(index) + 1);
  ChunkPtr c{Mix_LoadWAV(path.c_str())};
  if (!c) return std::nullopt;
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  const int bytes = SDL_AUDIO_BITSIZE(format) / 8;
  const Millis ms = freq && channels && bytes ? static_cast<Millis>(c->alen) * 1000 /
                                                    (static_cast<Millis>(freq) * channels * bytes)
                                              : 0;
  chunks_[static_cast<std::size_t>(index)] = std::move(c);
  return ms;
}

void MixerDevice::play(int index, int channel, std::optional<Millis> maxMs) {
  if (!open_ || index < 0 || index >= static_cast<int>(chunks_.size())) return;
  Mix_Chunk* c = chunks_[static_cast<std::size_t>(index)].get();
  if (!c) return;
  // A free-channel play picks among the channels that are not reserved.
  const int used = Mix_PlayChannelTimed(channel, c, 0, maxMs ? static_cast<int>(*maxMs) : -1);
  // A play unpauses its channel; one started in the background waits for the window's return.
  if (paused_ && used >= 0) Mix_Pause(used);
}

void MixerDevice::setVolume(int channel, double volume) {
  if (open_) Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void MixerDevice::fadeOut(int channel, Millis ms) {
  if (open_) Mix_FadeOutChannel(channel, static_cast<int>(ms));
}

void MixerDevice::halt(int channel) {
  if (open_) Mix_HaltChannel(channel);
}

void MixerDevice::pauseAll(bool paused) {
  if (!open_) return;
  paused_ = paused;
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

}  // namespace engine::sdl
