#pragma once

namespace engine {

/// Where the content area lands in a screen's pixels: one scale for both axes, centred.
struct Viewport {
  double scale = 1;
  double offsetX = 0, offsetY = 0;
  double contentW = 800, contentH = 1200;

  static Viewport fit(int pixelW, int pixelH, double contentW, double contentH);
  /// A point in pixels to content units.
  double toContentX(double px) const { return (px - offsetX) / scale; }
  double toContentY(double py) const { return (py - offsetY) / scale; }
};

}  // namespace engine
