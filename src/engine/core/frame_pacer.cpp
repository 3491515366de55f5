/*
 * Turns the time of the last frame into the earliest time for the next, and into a wait.
 */
#include "engine/core/frame_pacer.hpp"

#include <algorithm>

namespace engine {

// Whole milliseconds: 60 frames a second gives 1000 / 60 = 16. Rates below 1 count as 1.
FramePacer::FramePacer(int framesPerSecond, std::optional<Millis> sleepCap)
    : frameMs_(1000 / std::max(framesPerSecond, 1)), sleepCap_(sleepCap) {}

void FramePacer::drawn(Millis now) {
  dirty_ = false;
  nextFrame_ = now + frameMs_;
}

FramePacer::Wake FramePacer::next(bool listDiffers, bool animating, std::optional<Millis> due,
                                  Millis now) const {
  if (changed(listDiffers) || animating) {
    return {Wake::For::Frame, std::max<Millis>(0, nextFrame_ - now)};
  }
  if (!due) return {};
  const Millis in = std::max<Millis>(0, *due - now);
  // With a cap the loop may wake before the timer is due and must ask again.
  return {Wake::For::Timer, sleepCap_ ? std::min(in, *sleepCap_) : in};
}

}  // namespace engine
