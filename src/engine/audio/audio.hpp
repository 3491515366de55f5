#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/console.hpp"
#include "engine/motion/scheduler.hpp"

namespace engine {

/// A loaded sound effect.
struct SoundId {
  int index = -1;
  explicit operator bool() const { return index >= 0; }
};

/// What actually makes noise: SDL_mixer in a window, Web Audio in a browser, nothing in
/// headless mode.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  /// Loads a file; returns its length in ms, or nothing if it could not be loaded.
  virtual std::optional<Millis> load(int index, const std::string& path) = 0;
  /// Plays once on a mixer channel (0-based; -1: any unreserved one), cut off after maxMs.
  virtual void play(int index, int channel, std::optional<Millis> maxMs) = 0;
  virtual void setVolume(int channel, double volume) = 0;
  virtual void fadeOut(int channel, Millis ms) = 0;
  virtual void halt(int channel) = 0;
  virtual void pauseAll(bool paused) = 0;
};

/// Sound channels 1 to 32. Numbered plays use 1 to 16, which free-channel plays never take,
/// so a sound a screen placed on its own channel is never cut off by a click.
class Audio {
 public:
  static constexpr int kChannels = 32;
  static constexpr int kReserved = 16;

  Audio(Scheduler& clock, Console& console, AudioDevice* device)
      : clock_(clock), console_(console), device_(device) {}

  SoundId load(const std::string& name, const std::string& path);

  /// Plays on any free channel (17 to 32).
  void play(SoundId s);
  /// Plays once on a numbered channel (1 to 16), for at most maxMs.
  void playOn(int channel, SoundId s, Millis maxMs);
  void setVolume(int channel, double volume);
  void fadeOut(int channel, Millis ms);
  /// Rewinds and stops a channel at once.
  void stop(int channel);

  /// What one channel is doing, as far as the game can tell.
  struct Channel {
    SoundId sound;
    Millis start = 0, end = 0;  ///< sounding from start until end
    double volume = 1;
    std::optional<Millis> fadeStart, fadeEnd;
  };
  const Channel& channel(int n) const { return channels_.at(static_cast<std::size_t>(n - 1)); }
  bool playing(int n) const;
  const std::string& name(SoundId s) const {
    return sounds_.at(static_cast<std::size_t>(s.index)).name;
  }

  /// Pauses everything while the window is in the background.
  void pauseAll(bool paused);
  bool paused() const { return paused_; }

  /// How many plays there have been (a count only: no record of them is kept, so nothing
  /// grows with the length of a session; their names are in the trace).
  std::uint64_t plays() const { return plays_; }

  /// The player's sound switch: muting stops every channel at once, and while muted nothing
  /// plays at all (no device call, no trace, not counted). Clocks and volumes are untouched.
  void setMuted(bool muted);
  bool muted() const { return muted_; }

 private:
  struct Sound {
    std::string name;
    std::optional<Millis> length;
  };
  int freeChannel() const;

  Scheduler& clock_;
  Console& console_;
  AudioDevice* device_;
  std::vector<Sound> sounds_;
  std::array<Channel, kChannels> channels_{};
  bool paused_ = false;
  bool muted_ = false;
  std::uint64_t plays_ = 0;
};

}  // namespace engine
