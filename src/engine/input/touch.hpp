#pragma once
#include <algorithm>
#include <functional>
#include <optional>

#include "engine/display/ref.hpp"
#include "engine/display/stage.hpp"

namespace engine {

/// Turns pointer presses into button touches. A press goes to the topmost enabled button under
/// it, which claims the touch: it alone gets the moves and the release, and the release counts
/// (Ended) only over the button; elsewhere it arrives as Cancelled.
///
/// A key can stand in for a touch on one named button (press and release). One press is held
/// at a time, as without multi-touch: while the pointer or a key is down, another press is
/// ignored. A button that is still guarded (ImageButton::guard) takes the press and does
/// nothing with it, so it neither acts nor lets the touch through to what lies beneath.
///
/// A backend that knows when the player really pressed (the event's own time stamp, on the
/// run's clock) passes it as `at`: a press that a stalled window or page hands over late is
/// judged by the guard as of when it happened, not as of when it arrived. None, or a time
/// after the clock: now.
class TouchInput {
 public:
  explicit TouchInput(Stage& stage) : stage_(stage) {}

  void down(double x, double y, std::optional<Millis> at = std::nullopt);
  void move(double x, double y);
  void up(double x, double y);

  /// A press on this very button, as a touch-down on it would be. False if it was ignored
  /// (blocked, another press held, or the button absent, hidden, disabled or without handler).
  bool press(const std::shared_ptr<ImageButton>& b, std::optional<Millis> at = std::nullopt);
  /// Ends the press that press() began: Ended while the button is still shown, else (or when
  /// asked to cancel) Cancelled.
  void release(bool cancel = false);

  /// Whether the press held now is on a button (a touch that began on none claims nothing).
  bool claiming() const { return static_cast<bool>(claimed_); }

  /// While this answers true (a change of screen is running), presses are ignored.
  std::function<bool()> blocked;
  /// Called after every handler has returned.
  std::function<void()> settle;
  /// The run's clock, for buttons that are guarded for a while (none: always 0).
  std::function<Millis()> clock;
  /// Called as a press reaches a button, before its handler runs.
  std::function<void()> began;

 private:
  void deliver(const std::shared_ptr<ImageButton>& b, Phase p);
  Millis now() const { return clock ? clock() : 0; }
  /// When a press stamped `at` happened, never after now.
  Millis when(std::optional<Millis> at) const { return at ? std::min(*at, now()) : now(); }
  Stage& stage_;
  Ref<ImageButton> claimed_;
  bool pointerDown_ = false, keyDown_ = false;
};

}  // namespace engine
