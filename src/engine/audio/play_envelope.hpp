#pragma once
#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>

namespace engine {

/// The loudness of one play over the frames (one sample of every output channel) it has
/// sounded: whole until a fade begins, falling evenly to silence over the fade, silent from its
/// cap on. It counts frames played, not time, so a paused play keeps its cap and fade where they
/// were. The game's thread may change it while the mixer's thread applies it.
class PlayEnvelope {
 public:
  static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

  /// A new play from its first frame, silent from capFrames on (none: as long as it lasts).
  void start(std::optional<std::int64_t> capFrames);
  /// A fade to silence over this many frames from where the play is now; nothing after it.
  void fade(std::int64_t frames);

  /// The gain of a frame of the play, from 0 to 1.
  double gainAt(std::int64_t frame) const;
  /// Frames played so far.
  std::int64_t position() const { return position_.load(std::memory_order_acquire); }

  /// Scales `frames` frames of interleaved 16-bit samples of `channels` channels, and moves on.
  void apply(std::int16_t* samples, int frames, int channels);

 private:
  std::atomic<std::int64_t> position_{0};
  std::atomic<std::int64_t> end_{kNever};
  std::atomic<std::int64_t> fadeStart_{kNever};
  std::atomic<std::int64_t> fadeFrames_{1};
};

}  // namespace engine
