#pragma once

namespace engine {

/// Red, green, blue and alpha, each from 0 to 1.
struct Color {
  double r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

}  // namespace engine
