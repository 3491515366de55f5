#pragma once
#include <array>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/audio/play_envelope.hpp"
#include "engine/backend/sdl/sdl_ptr.hpp"

namespace engine::sdl {

/// Sound through SDL_mixer, on the channels Audio picks. Caps and fades are the device's own
/// envelopes, counted in frames mixed (SDL_mixer times its own on the wall clock, which runs on
/// through a pause); muting is the mixer's master volume.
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
  void setMuted(bool muted) override;
  /// Frames of its play a channel (0-based) has mixed so far.
  std::int64_t playedFrames(int channel) const {
    return slots_.at(static_cast<std::size_t>(channel)).envelope.position();
  }
  /// Whether a mixer channel (0-based) is paused now.
  bool channelPaused(int channel) const { return open_ && Mix_Paused(channel) == 1; }

 private:
  std::int64_t frames(Millis ms) const { return ms * rate_ / 1000; }

  bool open_ = false;
  bool paused_ = false;
  int rate_ = 44100;
  std::vector<ChunkPtr> chunks_;
  /// What the mixer's thread needs for one channel's plays.
  struct Slot {
    PlayEnvelope envelope;
    int outputChannels = 2;
  };
  std::array<Slot, Audio::kChannels> slots_;
};

}  // namespace engine::sdl
