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

/// What actually makes noise: a mixer on the desktop, Web Audio in a browser, nothing in
/// headless mode. Channels are 0-based and always chosen by Audio. A device keeps a play's cap
/// and fade on its own sound clock, which stands still while it is paused.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  /// Loads a file; returns its length in ms, or nothing if it could not be loaded.
  virtual std::optional<Millis> load(int index, const std::string& path) = 0;
  /// Plays once on a channel, replacing what it played, cut off after maxMs of sound.
  virtual void play(int index, int channel, std::optional<Millis> maxMs) = 0;
  virtual void setVolume(int channel, double volume) = 0;
  virtual void fadeOut(int channel, Millis ms) = 0;
  virtual void halt(int channel) = 0;
  /// Holds every channel where it is, caps and fades included, or lets them run on.
  virtual void pauseAll(bool paused) = 0;
  /// Silences every channel, or brings back what still sounds; unheard, plays, caps and fades
  /// run on as if heard.
  virtual void setMuted(bool muted) = 0;
};

/// Sound channels 1 to 32, the one place that picks them. Numbered plays use 1 to 16, which
/// free-channel plays never take, so a sound a screen placed on its own channel is never cut
/// off by a click. Channel times are kept on the sound clock: the game's clock less the time
/// spent paused, so they follow what really sounds.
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

  /// What one channel is doing, as far as the game can tell, on the sound clock.
  struct Channel {
    SoundId sound;
    Millis start = 0, end = 0;  ///< sounding from start until end
    double volume = 1;
    std::optional<Millis> fadeStart, fadeEnd;
  };
  /// The sound clock: the game's clock, standing still while paused.
  Millis soundNow() const;
  const Channel& channel(int n) const { return channels_.at(static_cast<std::size_t>(n - 1)); }
  bool playing(int n) const;
  const std::string& name(SoundId s) const {
    return sounds_.at(static_cast<std::size_t>(s.index)).name;
  }

  /// Pauses everything while the window is in the background: the sound clock stands still, so
  /// caps and fades resume where they were.
  void pauseAll(bool paused);
  bool paused() const { return paused_; }

  /// How many plays there have been (a count only: no record of them is kept, so nothing
  /// grows with the length of a session; their names are in the trace).
  std::uint64_t plays() const { return plays_; }

  /// The player's sound switch: muting silences every channel, whose plays, caps and fades run
  /// on unheard, so that unmuting brings back what still sounds. While muted nothing new plays
  /// (no device call, no trace, not counted). Clocks and volumes are untouched.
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
  Millis pausedAt_ = 0;  ///< the game's time when the pause began
  Millis held_ = 0;      ///< game time spent paused before that
  bool muted_ = false;
  std::uint64_t plays_ = 0;
};

}  // namespace engine
