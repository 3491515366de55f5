#pragma once
#include <SDL.h>

#include <algorithm>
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

/// Where the window system's stamps lie on SDL's. SDL stamps an event as the game's loop reads
/// it, so a stall of that loop itself (the process stopped, a frame that took long) makes each
/// event it then reads look new; the window system (X) stamped it as it was made. The two
/// clocks keep one offset, which the most promptly read event shows (the least difference
/// seen); an event read later than that was made as much earlier.
class ServerClock {
 public:
  /// The SDL stamp at which an event was made that the window system stamped `server` and SDL
  /// `read`, the loop having last found no event waiting at `drained`: between the two. One
  /// that would be older than `drained` shows the window system's clock went back: the offset
  /// is learnt afresh and SDL's own stamp serves.
  Uint32 made(Uint32 server, Uint32 read, Uint32 drained) {
    const Uint32 offset = read - server;
    if (!known_ || static_cast<Sint32>(offset - offset_) < 0) {
      offset_ = offset;
      known_ = true;
    }
    const Uint32 age = offset - offset_;
    const Sint32 most = static_cast<Sint32>(read - drained);
    if (age > static_cast<Uint32>(std::max(most, 0))) {
      offset_ = offset;
      return read;
    }
    return read - age;
  }

 private:
  Uint32 offset_ = 0;
  bool known_ = false;
};

}  // namespace engine::sdl
