#pragma once
#include "engine/display/objects.hpp"
#include "engine/runtime.hpp"

namespace zorelle {

/// How long a button that has just appeared takes no touch (nor key), and again after each one
/// that comes sooner. The layout puts new buttons where the finger that brought them still is:
/// NEXT lies over the fourth answer of the next question, START over the fourth answer and the
/// remove lifeline, Cancel over the answers it gives back, NEXT over the final dialog's No. A
/// second tap of a double tap lands 300 to 900 ms after the first; the answers appear 500 ms
/// after NEXT (at the end of the fade), so the guard must reach past 900 ms: 450 ms does, and no
/// player reads a question and its answers in less. A guard, not "a touch must begin after they
/// appear": a double tap's second touch does begin after they appear. Each touch in the guard
/// starts it again, so a burst of taps never gets through, however long it lasts.
inline constexpr engine::Millis kUnseenTouchGuard = 450;

/// Guards a button that has just appeared (or come back) against touches aimed at what was there.
inline void guardUnseenTouch(engine::Runtime& rt, engine::ImageButton* b) {
  if (b) b->guard(rt.scheduler.now(), kUnseenTouchGuard);
}

}  // namespace zorelle
