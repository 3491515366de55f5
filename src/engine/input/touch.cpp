/*
 * Turns pointer and key presses into Began, Moved, Ended and Cancelled calls on one claimed
 * button. down and press claim it, up and release let it go, and all of them go through deliver,
 * which runs the handler and then settle. The two flags shut each other out, so claimed_ can serve
 * both.
 */
#include "engine/input/touch.hpp"

namespace engine {

void TouchInput::deliver(const std::shared_ptr<ImageButton>& b, Phase p) {
  // The shared pointer keeps the button (and the handler being run) alive even if the handler
  // removes the button or its whole group.
  if (!b || !b->enabled || !b->onTouch) return;
  auto handler = b->onTouch;
  if (p == Phase::Began && began) began();
  handler(p);
  if (settle) settle();
}

void TouchInput::down(double x, double y, std::optional<Millis> at) {
  if (keyDown_) return;
  // Set before the checks, so a press that claims nothing still keeps press() out until up().
  pointerDown_ = true;
  claimed_.reset();
  if (blocked && blocked()) return;
  auto b = stage_.buttonAt(x, y);
  if (!b || !b->admits(when(at))) return;
  claimed_ = b;
  deliver(b, Phase::Began);
}

void TouchInput::move(double x, double y) {
  (void)x;
  (void)y;
  if (pointerDown_) deliver(claimed_.lock(), Phase::Moved);
}

void TouchInput::up(double x, double y) {
  if (!pointerDown_) return;
  pointerDown_ = false;
  auto b = claimed_.lock();
  // Cleared before delivery, so claiming() is already false when the handler starts.
  claimed_.reset();
  if (!b) return;
  deliver(b, b->contains(x, y) && b->worldVisible() ? Phase::Ended : Phase::Cancelled);
}

bool TouchInput::press(const std::shared_ptr<ImageButton>& b, std::optional<Millis> at) {
  if (pointerDown_ || keyDown_ || (blocked && blocked())) return false;
  if (!b || b->removed() || !b->worldVisible() || !b->enabled || !b->onTouch) return false;
  if (!b->admits(when(at))) return false;
  keyDown_ = true;
  claimed_ = b;
  deliver(b, Phase::Began);
  return true;
}

void TouchInput::release(bool cancel) {
  if (!keyDown_) return;
  keyDown_ = false;
  auto b = claimed_.lock();
  claimed_.reset();
  if (!b) return;
  deliver(b, !cancel && b->worldVisible() ? Phase::Ended : Phase::Cancelled);
}

}  // namespace engine
