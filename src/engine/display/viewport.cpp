#include "engine/display/viewport.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Viewport Viewport::fit(int pixelW, int pixelH, double contentW, double contentH) {
  Viewport v;
  v.contentW = contentW;
  v.contentH = contentH;
  v.scale = std::min(pixelW / contentW, pixelH / contentH);
  v.offsetX = (pixelW - contentW * v.scale) / 2;
  v.offsetY = (pixelH - contentH * v.scale) / 2;
  return v;
}

namespace {
// Half up, the same on every backend whatever its own float-to-int rule.
int edge(double px) {
  constexpr double kFar = 1 << 30;  // far off any screen, still an int
  return static_cast<int>(std::clamp(std::floor(px + 0.5), -kFar, kFar));
}
}  // namespace

PixelRect Viewport::pixelRect(double cx, double cy, double w, double h) const {
  const double hw = std::abs(w) / 2, hh = std::abs(h) / 2;
  return {edge(toPixelX(cx - hw)), edge(toPixelY(cy - hh)), edge(toPixelX(cx + hw)),
          edge(toPixelY(cy + hh))};
}

}  // namespace engine
