#include "engine/display/viewport.hpp"

#include <algorithm>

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

}  // namespace engine
