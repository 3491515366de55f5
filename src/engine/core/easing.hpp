#pragma once

namespace engine {

/// Easing curves: pure functions of progress t in [0, 1] that return eased progress.
enum class Easing { Linear, InOutQuad };

constexpr double ease(Easing e, double t) {
  switch (e) {
    case Easing::InOutQuad:
      return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Easing::Linear:
      break;
  }
  return t;
}

}  // namespace engine
