#pragma once
#include <string>
#include <vector>

#include "engine/display/color.hpp"

namespace engine {

/// One thing to draw, in content units, as the backend needs it. Lists of these are compared
/// frame to frame: an unchanged list means nothing on screen changed and no frame is drawn.
struct DrawCommand {
  enum class Kind { Image, Text, Rect };
  Kind kind = Kind::Image;
  double cx = 0, cy = 0;  ///< centre
  double w = 0, h = 0;    ///< drawn size; negative mirrors that axis (images)
  double alpha = 1;
  Color color;  ///< tint (images), text colour, rectangle fill
  bool tinted = false;
  std::string source;  ///< image file, or the text
  std::string font;
  double size = 0;  ///< font size, or corner radius for rectangles
  bool operator==(const DrawCommand&) const = default;
};

using DrawList = std::vector<DrawCommand>;

}  // namespace engine
