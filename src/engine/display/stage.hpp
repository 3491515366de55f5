#pragma once
#include <memory>

#include "engine/display/draw_list.hpp"
#include "engine/display/objects.hpp"
#include "engine/display/text_metrics.hpp"

namespace engine {

/// The root of the display: a layer of screens with the overlays above every screen.
class Stage {
 public:
  Stage(double width, double height, TextMetrics& metrics);

  double width() const { return width_; }
  double height() const { return height_; }
  /// The content area takes a new size; what is already placed stays where it is.
  void resize(double width, double height) {
    width_ = width;
    height_ = height;
  }
  TextMetrics& metrics() { return metrics_; }

  /// Screens' own groups live here; hidden ones are cached screens.
  Group& screens() { return *screens_; }
  /// Groups that belong to no screen and survive every change of screen.
  Group& overlays() { return *overlays_; }
  /// The engine's own marks above everything (the focus ring): drawn, never touched or dumped.
  Group& marks() { return *marks_; }

  /// The topmost enabled, visible button under a point, overlays first.
  std::shared_ptr<ImageButton> buttonAt(double x, double y) const;

  /// Everything visible, bottom to top.
  DrawList drawList();

  /// Size of an object as drawn (scale included), in content units.
  struct Extent {
    double w, h;
  };
  Extent extent(const Node& n);
  /// The wrapped lines of a text box.
  std::vector<std::string> lines(const TextBox& box);

 private:
  const TextMeasure& measure(const Text& t);
  const TextMeasure& measure(const TextBox& box);
  void collect(const Node& n, double ox, double oy, double alpha, DrawList& out);

  double width_, height_;
  TextMetrics& metrics_;
  std::shared_ptr<Group> root_, screens_, overlays_, marks_;
};

}  // namespace engine
