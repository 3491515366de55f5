#pragma once
#include <SDL.h>

#include <optional>

#include "engine/core/time.hpp"

namespace engine::sdl {

/// When an event SDL stamped at `stamp` (its 32-bit milliseconds) really happened on the run's
/// clock, which reads `now` at SDL's tick count `ticks`: a window that was busy hands its
/// events over late, and a touch is judged by when it was made. None for a stamp from before
/// the run began (or none at all): then only now is known.
inline std::optional<Millis> eventTime(Uint32 stamp, Uint64 ticks, Millis now) {
  // Unsigned: the stamp is the low half of the ticks, and wraps every 49 days.
  const auto age = static_cast<Millis>(static_cast<Uint32>(ticks) - stamp);
  if (stamp == 0 || age > now) return std::nullopt;
  return now - age;
}

}  // namespace engine::sdl
