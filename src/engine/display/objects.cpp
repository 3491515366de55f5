#include "engine/display/objects.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void addFrame(Group& g, double cx, double cy, double w, double h, double thick, Color c) {
  const double bars[4][4] = {{cx, cy - h / 2 + thick / 2, w, thick},
                             {cx, cy + h / 2 - thick / 2, w, thick},
                             {cx - w / 2 + thick / 2, cy, thick, h},
                             {cx + w / 2 - thick / 2, cy, thick, h}};
  for (const auto& b : bars) {
    auto r = g.add<RoundedRect>(b[2], b[3], 0, c);
    r->x = b[0];
    r->y = b[1];
  }
}

bool ImageButton::admits(Millis now) {
  if (now >= readyAt_) return true;
  // A touch handed over late may have been made before the button appeared: it never shortens
  // the wait.
  readyAt_ = std::max(readyAt_, now + guard_);
  return false;
}

bool ImageButton::contains(double px, double py) const {
  const double hw = width * std::abs(xScale()) / 2;
  const double hh = height * std::abs(yScale()) / 2;
  return std::abs(px - worldX()) <= hw && std::abs(py - worldY()) <= hh;
}

}  // namespace engine
