#pragma once
#include <optional>

#include "engine/core/time.hpp"

namespace engine {

/// When an event loop draws and how long it may sleep, for every backend alike. It reads no
/// clock: the loop passes the time it read, whether the draw list differs from the one on screen,
/// and what its scheduler says. A frame is drawn only when the screen changed, at most
/// framesPerSecond a second; a settled screen draws nothing and sleeps until the next timer.
class FramePacer {
 public:
  /// sleepCap: the longest a loop waits for a timer in one go (none: as long as it takes).
  explicit FramePacer(int framesPerSecond, std::optional<Millis> sleepCap = std::nullopt);

  /// Something drawn changed outside the draw list (the window was exposed or resized, an image
  /// arrived): the next frame is drawn even if the list is the same.
  void invalidate() { dirty_ = true; }
  /// Whether the screen must be drawn again.
  bool changed(bool listDiffers) const { return dirty_ || listDiffers; }
  /// Whether to draw now: the screen changed and a frame's time has passed since the last one.
  bool drawNow(bool listDiffers, Millis now) const {
    return changed(listDiffers) && now >= nextFrame_;
  }
  /// A frame was drawn at now.
  void drawn(Millis now);

  /// What the loop waits for when it does not draw.
  struct Wake {
    enum class For {
      Event,  ///< only the player or the system: nothing is due
      Frame,  ///< the next frame, `in` ms from now (the screen changed or a tween runs)
      Timer,  ///< the scheduler's next due time, `in` ms from now
    } what = For::Event;
    Millis in = 0;
    bool operator==(const Wake&) const = default;
  };
  /// animating: a tween runs; due: the scheduler's next due time, if any.
  Wake next(bool listDiffers, bool animating, std::optional<Millis> due, Millis now) const;

 private:
  Millis frameMs_;
  std::optional<Millis> sleepCap_;
  Millis nextFrame_ = 0;
  bool dirty_ = true;  ///< nothing is on screen before the first frame
};

}  // namespace engine
