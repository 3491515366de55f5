#include "engine/backend/sdl/mixer_device.hpp"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

MixerDevice::MixerDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return;
  int freq = 0, channels = 0;
  Uint16 format = 0;
  // The envelopes scale 16-bit samples, the format asked for and never changed by the mixer.
  if (Mix_QuerySpec(&freq, &format, &channels) == 0 || format != AUDIO_S16SYS) {
    Mix_CloseAudio();
    return;
  }
  rate_ = freq;
  for (auto& slot : slots_) slot.outputChannels = channels;
  open_ = true;
  Mix_AllocateChannels(Audio::kChannels);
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

namespace {

/// Runs on the mixer's thread for each block of a channel's sound, before it is mixed in.
template <class Slot>
void applyEnvelope(int, void* stream, int len, void* slot) {
  auto& s = *static_cast<Slot*>(slot);
  const int channels = std::max(s.outputChannels, 1);
  const int frames = len / static_cast<int>(sizeof(std::int16_t)) / channels;
  s.envelope.apply(static_cast<std::int16_t*>(stream), frames, channels);
}

}  // namespace

void MixerDevice::play(int index, int channel, std::optional<Millis> maxMs) {
  if (!open_ || index < 0 || index >= static_cast<int>(chunks_.size())) return;
  if (channel < 0 || channel >= Audio::kChannels) return;
  Mix_Chunk* c = chunks_[static_cast<std::size_t>(index)].get();
  if (!c) return;
  // Halted first, the channel is not mixed while its envelope starts afresh; halting also
  // removes the last play's envelope.
  Mix_HaltChannel(channel);
  Mix_UnregisterAllEffects(channel);
  auto& slot = slots_[static_cast<std::size_t>(channel)];
  slot.envelope.start(maxMs ? std::optional(frames(*maxMs)) : std::nullopt);
  Mix_RegisterEffect(channel, applyEnvelope<Slot>, nullptr, &slot);
  const int used = Mix_PlayChannel(channel, c, 0);
  // A play unpauses its channel; one started in the background waits for the window's return.
  if (paused_ && used >= 0) Mix_Pause(used);
}

void MixerDevice::setVolume(int channel, double volume) {
  if (open_) Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void MixerDevice::fadeOut(int channel, Millis ms) {
  if (open_ && channel >= 0 && channel < Audio::kChannels)
    slots_[static_cast<std::size_t>(channel)].envelope.fade(frames(ms));
}

void MixerDevice::halt(int channel) {
  if (open_) Mix_HaltChannel(channel);
}

void MixerDevice::setMuted(bool muted) {
  if (open_) Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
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
