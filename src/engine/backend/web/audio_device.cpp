/*
 * Hands each sound call straight to the page's zorelle_sound functions, with optional values and
 * flags turned into plain numbers.
 */
#include "engine/backend/web/audio_device.hpp"

#include <cmath>

#include "engine/backend/web/js.hpp"

namespace engine::web {

AudioDevice::AudioDevice() {
  zorelle_sound_channels(Audio::kChannels);
}

std::optional<Millis> AudioDevice::load(int index, const std::string& path) {
  const double ms = zorelle_sound_load(index, path.c_str());
  // A negative length is reported as no value; a length of 0 still counts as loaded.
  if (ms < 0) return std::nullopt;
  // Rounds to the nearest millisecond: 1234.6 gives 1235, where the cast alone would give 1234.
  return static_cast<Millis>(std::lround(ms));
}

void AudioDevice::play(int index, int channel, std::optional<Millis> maxMs) {
  // No limit crosses as -1, distinct from a limit of 0.
  zorelle_sound_play(index, channel, maxMs ? static_cast<double>(*maxMs) : -1.0);
}

void AudioDevice::setVolume(int channel, double volume) {
  zorelle_sound_volume(channel, volume);
}

void AudioDevice::fadeOut(int channel, Millis ms) {
  zorelle_sound_fade(channel, static_cast<double>(ms));
}

void AudioDevice::halt(int channel) {
  zorelle_sound_halt(channel);
}

void AudioDevice::pauseAll(bool paused) {
  zorelle_sound_pause(paused ? 1 : 0);
}

void AudioDevice::setMuted(bool muted) {
  zorelle_sound_mute(muted ? 1 : 0);
}

}  // namespace engine::web
