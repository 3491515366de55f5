/*
 * Hit-tests a button against its scaled box around its world centre, edges included; a mirroring
 * negative scale counts by magnitude.
 */
#include "engine/display/objects.hpp"

#include <cmath>

namespace engine {

bool ImageButton::contains(double px, double py) const {
  const double hw = width * std::abs(xScale()) / 2;
  const double hh = height * std::abs(yScale()) / 2;
  return std::abs(px - worldX()) <= hw && std::abs(py - worldY()) <= hh;
}

}  // namespace engine
