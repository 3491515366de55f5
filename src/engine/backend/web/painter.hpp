#pragma once
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/display/draw_list.hpp"
#include "engine/display/viewport.hpp"

namespace engine::web {

/// Hands draw lists to the page's WebGL painter as one flat array of numbers: strings (image
/// paths, texts, font names) go across once each and are referred to by number after that.
class Painter {
 public:
  /// The numbers of one command, in order; the page learns their names and places from
  /// kFieldNames at start-up.
  enum Field {
    kKind,
    kX,
    kY,
    kW,
    kH,
    kAlpha,
    kR,
    kG,
    kB,
    kA,
    kTinted,
    kFlipX,
    kFlipY,
    kSource,
    kFont,
    kSize,
    kFields
  };

  /// Each Field's name as the page's painter reads it, in Field order.
  static constexpr std::array<std::string_view, kFields> kFieldNames{
      "kind", "x", "y",      "w",     "h",     "alpha",  "r",    "g",
      "b",    "a", "tinted", "flipX", "flipY", "source", "font", "size"};

  /// Each DrawCommand::Kind's name as the page's painter reads it, by value.
  static constexpr std::array<std::string_view, 3> kKindNames{"image", "text", "rect"};

  /// Tells the page the command layout, once.
  explicit Painter(const AssetPaths& assets);

  /// Draws a frame; false if some image was not decoded yet (it is drawn once it is).
  bool draw(const DrawList& list, const Viewport& vp);

 private:
  int intern(const std::string& s);
  int image(const std::string& name);
  static void place(double* out, const PixelRect& r);

  const AssetPaths& assets_;
  std::unordered_map<std::string, int> ids_;
  std::unordered_map<std::string, int> imageIds_;  ///< asset name to its file's id; -1: none
  std::vector<double> buffer_;
};

}  // namespace engine::web
