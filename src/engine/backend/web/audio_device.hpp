#pragma once
#include "engine/audio/audio.hpp"

namespace engine::web {

/// Web Audio: one gain node per channel, sounds decoded by the page before the game starts.
/// The audio context starts locked until the first touch and is suspended while hidden.
class AudioDevice : public engine::AudioDevice {
 public:
  /// Tells the page how many channels the game has.
  AudioDevice();
  std::optional<Millis> load(int index, const std::string& path) override;
  void play(int index, int channel, std::optional<Millis> maxMs) override;
  void setVolume(int channel, double volume) override;
  void fadeOut(int channel, Millis ms) override;
  void halt(int channel) override;
  void pauseAll(bool paused) override;
  void setMuted(bool muted) override;
};

}  // namespace engine::web
