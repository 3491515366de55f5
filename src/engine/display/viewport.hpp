#pragma once

namespace engine {

/// A rectangle on the screen in whole pixels: left and top inside, right and bottom just past.
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
};

/// Where the content area lands in a screen's pixels: one scale for both axes, centred.
struct Viewport {
  double scale = 1;
  double offsetX = 0, offsetY = 0;
  double contentW = 800, contentH = 1200;

  static Viewport fit(int pixelW, int pixelH, double contentW, double contentH);
  /// A point in pixels to content units.
  double toContentX(double px) const { return (px - offsetX) / scale; }
  double toContentY(double py) const { return (py - offsetY) / scale; }
  /// A point in content units to pixels.
  double toPixelX(double cx) const { return offsetX + cx * scale; }
  double toPixelY(double cy) const { return offsetY + cy * scale; }
  /// The pixels a rectangle of content units covers, given its centre and size. Each edge is
  /// rounded to the nearest pixel line on its own, so rectangles that touch in content units
  /// touch on screen, and a full-screen one leaves the content area's margin split evenly.
  PixelRect pixelRect(double cx, double cy, double w, double h) const;
  /// The content area itself in pixels (the same rule, so full-screen images fill it exactly).
  PixelRect area() const { return pixelRect(contentW / 2, contentH / 2, contentW, contentH); }
};

}  // namespace engine
