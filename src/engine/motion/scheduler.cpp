/*
 * Keeps timers and tweens in two lists and moves the clock by jumping from one due time to the
 * next. Both kinds draw ids from one counter, which gives the order of callbacks that fall on the
 * same millisecond. Cancelling or firing only empties an entry; sweep erases it later, once the
 * callbacks of that instant are done. Tween values are set before the callbacks at each stop, and
 * again at the final time.
 */
#include "engine/motion/scheduler.hpp"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
// Past the clock's maximum anything is as good as never, and adding it to any time the clock
// can show stays far inside the type.
Millis bounded(Millis delay) {
  // A negative delay becomes 0 and falls due at the current instant.
  return std::clamp<Millis>(delay, 0, kClockMax + 1);
}
}  // namespace

TimerHandle Scheduler::after(Millis delay, std::function<void()> fn, std::shared_ptr<Node> owner) {
  const auto id = nextId_++;
  // Remembered separately, because an expired weak pointer looks the same as one that never had an
  // owner.
  const bool owned = owner != nullptr;
  timers_.push_back({id, now_ + bounded(delay), std::move(fn), owner, owned});
  return {id};
}

void Scheduler::cancel(TimerHandle h) {
  for (auto& t : timers_) {
    if (t.id == h.id) t.fn = nullptr;  // swept later: never erase while a caller may iterate
  }
}

TweenHandle Scheduler::tween(const std::shared_ptr<Node>& target, TweenTo to,
                             std::function<void()> onComplete) {
  const auto id = nextId_++;
  Tween t{id, target, now_, now_ + bounded(to.time), to.easing, {},
          {}, {},     to,   std::move(onComplete)};
  // Start values are recorded only for the properties being changed, so other code may move the
  // rest meanwhile.
  if (to.x) t.x0 = target->x;
  if (to.y) t.y0 = target->y;
  if (to.alpha) t.a0 = target->alpha;
  tweens_.push_back(std::move(t));
  return {id};
}

void Scheduler::cancel(TweenHandle h) {
  for (auto& t : tweens_) {
    // Without a target the tween no longer counts as alive, so its completion is never picked.
    if (t.id == h.id) t.target.reset();
  }
}

bool Scheduler::alive(const Tween& t) const {
  auto n = t.target.lock();
  return n && !n->removed();
}

void Scheduler::apply(Tween& t, Millis at) {
  auto n = t.target.lock();
  if (!n || n->removed()) return;
  const double span = static_cast<double>(t.end - t.start);
  // A tween of zero length counts as finished, which also avoids dividing by zero.
  const double raw =
      span <= 0 ? 1.0 : std::clamp(static_cast<double>(at - t.start) / span, 0.0, 1.0);
  const double p = at >= t.end ? 1.0 : ease(t.easing, raw);
  // At the end it returns b itself, since a + (b - a) can miss it by rounding. Halfway, with p at
  // 0.5, going from 40 to 100 gives 70.
  auto lerp = [p](double a, double b) { return p >= 1.0 ? b : a + (b - a) * p; };
  if (t.to.x) n->x = lerp(*t.x0, *t.to.x);
  if (t.to.y) n->y = lerp(*t.y0, *t.to.y);
  if (t.to.alpha) n->alpha = lerp(*t.a0, *t.to.alpha);
}

// A timer whose owner is gone still counts here; advanceTo discards it when its time comes.
std::optional<Millis> Scheduler::nextDue() const {
  std::optional<Millis> best;
  for (const auto& t : timers_) {
    if (t.fn && (!best || t.due < *best)) best = t.due;
  }
  for (const auto& t : tweens_) {
    if (alive(t) && (!best || t.end < *best)) best = t.end;
  }
  return best;
}

bool Scheduler::animating() const {
  return std::any_of(tweens_.begin(), tweens_.end(), [this](const Tween& t) { return alive(t); });
}

std::size_t Scheduler::pendingTimers() const {
  return static_cast<std::size_t>(std::count_if(timers_.begin(), timers_.end(),
                                                [](const Timer& t) { return t.fn != nullptr; }));
}

void Scheduler::sweep() {
  std::erase_if(timers_, [](const Timer& t) { return !t.fn; });
  std::erase_if(tweens_, [this](const Tween& t) { return !alive(t); });
}

void Scheduler::advanceTo(Millis t) {
  t = std::min(t, kClockMax);
  for (;;) {
    const auto due = nextDue();
    if (!due || *due > t) break;
    now_ = std::max(now_, *due);
    // Moves every running tween to this instant first, so callbacks see positions that match the
    // clock.
    for (auto& tw : tweens_) apply(tw, now_);
    // Everything due at this instant runs in the order it was scheduled; what a callback adds
    // for this same instant runs after it.
    std::uint64_t seq = 0;
    // Picks the lowest due id above the last one run, scanning afresh because a callback may add
    // or cancel entries. If 3 and 5 are due and 3 adds 9 with no delay, they run as 3, 5, 9.
    for (;;) {
      std::uint64_t bestId = std::numeric_limits<std::uint64_t>::max();
      bool isTimer = false;
      for (const auto& tm : timers_) {
        if (tm.fn && tm.due <= now_ && tm.id > seq && tm.id < bestId) {
          bestId = tm.id;
          isTimer = true;
        }
      }
      for (const auto& tw : tweens_) {
        if (alive(tw) && tw.end <= now_ && tw.id > seq && tw.id < bestId) {
          bestId = tw.id;
          isTimer = false;
        }
      }
      if (bestId == std::numeric_limits<std::uint64_t>::max()) break;
      seq = bestId;
      std::function<void()> fn;
      if (isTimer) {
        auto it = std::find_if(timers_.begin(), timers_.end(),
                               [&](const Timer& tm) { return tm.id == bestId; });
        const bool ownerGone = it->owned && (it->owner.expired() || it->owner.lock()->removed());
        // The callback is moved out and its entry emptied before the call: it may schedule more,
        // which can reallocate the list and invalidate the iterator.
        if (!ownerGone) fn = std::move(it->fn);
        it->fn = nullptr;
      } else {
        auto it = std::find_if(tweens_.begin(), tweens_.end(),
                               [&](const Tween& tw) { return tw.id == bestId; });
        // Applied again because an earlier callback at this instant may have changed the
        // properties; the completion must find the exact end values.
        apply(*it, now_);
        fn = std::move(it->done);
        it->target.reset();
      }
      if (fn) {
        fn();
        if (settle) settle();
      }
    }
    sweep();
  }
  // Nothing more is due by t, so the clock covers the remaining stretch and unfinished tweens take
  // their in-between values.
  now_ = std::max(now_, t);
  for (auto& tw : tweens_) apply(tw, now_);
  sweep();
}

}  // namespace engine
