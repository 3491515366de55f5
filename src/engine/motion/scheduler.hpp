#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/easing.hpp"
#include "engine/core/time.hpp"
#include "engine/display/node.hpp"

namespace engine {

/// Handle of a one-shot timer. Ids are never reused, so cancelling a timer that has fired or
/// was cancelled already does nothing.
struct TimerHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

/// Handle of a running tween; same rules as timers.
struct TweenHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

/// What a tween changes: any of position and opacity, to these end values.
struct TweenTo {
  std::optional<double> x{}, y{}, alpha{};
  Millis time = 0;
  Easing easing = Easing::Linear;
};

/// The one clock, its timers and its tweens. Time moves only through advanceTo; every timer
/// fires and every tween ends at its exact millisecond, whatever steps the caller takes.
class Scheduler {
 public:
  Millis now() const { return now_; }

  /// Calls fn once after delay. With an owner, the timer does nothing once the owner is removed.
  TimerHandle after(Millis delay, std::function<void()> fn, std::shared_ptr<Node> owner = {});
  void cancel(TimerHandle h);

  /// Moves target's properties from their current values to the given ones. The completion runs
  /// once, right after the values are set exactly to their ends; a cancelled tween, or one whose
  /// target has been removed, never completes.
  TweenHandle tween(const std::shared_ptr<Node>& target, TweenTo to,
                    std::function<void()> onComplete = {});
  void cancel(TweenHandle h);

  /// Runs, in order, every timer and tween end that falls due up to t, each at its own time.
  /// The clock stops at kClockMax.
  void advanceTo(Millis t);

  /// When the next timer or tween end falls due, if any.
  std::optional<Millis> nextDue() const;
  /// Whether a tween is running (the screen moves).
  bool animating() const;
  std::size_t pendingTimers() const;

  /// Called after every timer callback and tween completion: the point at which requested
  /// changes of screen are carried out.
  std::function<void()> settle;

 private:
  struct Timer {
    std::uint64_t id;
    Millis due;
    std::function<void()> fn;
    std::weak_ptr<Node> owner;
    bool owned;
  };
  struct Tween {
    std::uint64_t id;
    std::weak_ptr<Node> target;
    Millis start, end;
    Easing easing;
    std::optional<double> x0, y0, a0;
    TweenTo to;
    std::function<void()> done;
  };
  void apply(Tween& t, Millis at);
  bool alive(const Tween& t) const;
  void sweep();

  Millis now_ = 0;
  std::uint64_t nextId_ = 1;
  std::vector<Timer> timers_;
  std::vector<Tween> tweens_;
};

}  // namespace engine
