#pragma once
#include <string>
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
  /// The numbers of one command, in the order library_zorelle.js reads them.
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
