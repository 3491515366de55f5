/*
 * Keeps its own record of what each channel plays beside an optional device, so playing() and the
 * choice of a channel work without one. Callers number channels from 1, while the array and the
 * device count from 0, hence the n - 1 throughout. Starts, ends and fades are all compared on the
 * sound clock from soundNow().
 */
#include "engine/audio/audio.hpp"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace engine {

namespace {
// A quarter of the range leaves room to add the current time without overflow. A sound of unknown
// length thus counts as playing until it is stopped, faded out or replaced.
constexpr Millis kUnknownLength = std::numeric_limits<Millis>::max() / 4;
}

SoundId Audio::load(const std::string& name, const std::string& path) {
  const int index = static_cast<int>(sounds_.size());
  std::optional<Millis> length;
  if (device_) length = device_->load(index, path);
  // A sound that failed to load still takes an entry, which keeps these indices equal to those
  // given to the device.
  sounds_.push_back({name, length});
  return {index};
}

Millis Audio::soundNow() const {
  // Paused at 1000 with nothing held, this stays 1000; resuming at 1500 adds 500 to held_, and
  // 1500 - 500 goes on from 1000 without a jump.
  return (paused_ ? pausedAt_ : clock_.now()) - held_;
}

bool Audio::playing(int n) const {
  const auto& c = channel(n);
  const Millis now = soundNow();
  if (!c.sound || now < c.start || now >= c.end) return false;
  // A finished fade ends the sound early, although c.end keeps its later time.
  return !c.fadeEnd || now < *c.fadeEnd;
}

int Audio::freeChannel() const {
  for (int n = kReserved + 1; n <= kChannels; ++n) {
    if (!playing(n)) return n;
  }
  // All busy: take the one that started first, as a mixer would.
  int oldest = kReserved + 1;
  for (int n = kReserved + 1; n <= kChannels; ++n) {
    if (channel(n).start < channel(oldest).start) oldest = n;
  }
  return oldest;
}

void Audio::play(SoundId s) {
  if (!s || muted_) return;
  const int n = freeChannel();
  auto& c = channels_[static_cast<std::size_t>(n - 1)];
  const auto& snd = sounds_[static_cast<std::size_t>(s.index)];
  const Millis now = soundNow();
  // The channel's volume carries over to the new sound, while any fade left from the old one is
  // cleared.
  c = Channel{s, now, now + snd.length.value_or(kUnknownLength), c.volume, {}, {}};
  ++plays_;
  console_.trace("sound " + snd.name);
  if (device_) device_->play(s.index, n - 1, std::nullopt);
}

void Audio::playOn(int channel, SoundId s, Millis maxMs) {
  if (!s || muted_ || channel < 1 || channel > kReserved) return;
  auto& c = channels_[static_cast<std::size_t>(channel - 1)];
  const auto& snd = sounds_[static_cast<std::size_t>(s.index)];
  // A 5000 ms sound capped at 3000 ends 3000 ms from now; the cap also bounds a sound of unknown
  // length.
  const Millis len = std::min(snd.length.value_or(kUnknownLength), maxMs);
  const Millis now = soundNow();
  c = Channel{s, now, now + len, c.volume, {}, {}};
  ++plays_;
  console_.trace("sound " + snd.name + " channel " + std::to_string(channel));
  console_.trace("channel " + std::to_string(channel) + " cap " + std::to_string(maxMs));
  if (device_) device_->play(s.index, channel - 1, maxMs);
}

void Audio::setVolume(int channel, double volume) {
  if (channel < 1 || channel > kChannels) return;
  channels_[static_cast<std::size_t>(channel - 1)].volume = std::clamp(volume, 0.0, 1.0);
  // %g is what a stream prints a double as: "0.2", "1", "0.333333".
  char kept[32];
  std::snprintf(kept, sizeof kept, "%g", channels_[static_cast<std::size_t>(channel - 1)].volume);
  console_.trace("channel " + std::to_string(channel) + " volume " + kept);
  if (device_) device_->setVolume(channel - 1, volume);
}

void Audio::fadeOut(int channel, Millis ms) {
  if (channel < 1 || channel > kChannels || !playing(channel)) return;
  auto& c = channels_[static_cast<std::size_t>(channel - 1)];
  c.fadeStart = soundNow();
  c.fadeEnd = soundNow() + ms;
  console_.trace("channel " + std::to_string(channel) + " fade " + std::to_string(ms));
  if (device_) device_->fadeOut(channel - 1, ms);
}

void Audio::stop(int channel) {
  if (channel < 1 || channel > kChannels) return;
  auto& c = channels_[static_cast<std::size_t>(channel - 1)];
  // Taking the minimum keeps a channel that ended earlier from having its end moved later.
  c.end = std::min(c.end, soundNow());
  console_.trace("channel " + std::to_string(channel) + " stop");
  if (device_) device_->halt(channel - 1);
}

void Audio::pauseAll(bool paused) {
  // Without this guard a repeated pause would move pausedAt_ forward, and a repeated resume would
  // add the same pause to held_ again.
  if (paused == paused_) return;
  if (paused) {
    pausedAt_ = clock_.now();
  } else {
    held_ += clock_.now() - pausedAt_;
  }
  paused_ = paused;
  if (device_) device_->pauseAll(paused);
}

void Audio::setMuted(bool muted) {
  if (muted == muted_) return;
  muted_ = muted;
  console_.trace(muted ? "mute on" : "mute off");
  if (device_) device_->setMuted(muted);
}

}  // namespace engine
