#pragma once
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/backend/sdl/sdl_ptr.hpp"

namespace engine::sdl {

/// Sound through SDL_mixer: 32 channels, the first 16 kept for numbered plays.
class MixerDevice : public AudioDevice {
 public:
  MixerDevice();
  ~MixerDevice() override;
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;

  /// Whether an audio device could be opened at all.
  bool ok() const { return open_; }

  std::optional<Millis> load(int index, const std::string& path) override;
  void play(int index, int channel, std::optional<Millis> maxMs) override;
  void setVolume(int channel, double volume) override;
  void fadeOut(int channel, Millis ms) override;
  void halt(int channel) override;
  void pauseAll(bool paused) override;
  /// Whether a mixer channel (0-based) is paused now.
  bool channelPaused(int channel) const { return open_ && Mix_Paused(channel) == 1; }

 private:
  bool open_ = false;
  bool paused_ = false;
  std::vector<ChunkPtr> chunks_;
};

}  // namespace engine::sdl
