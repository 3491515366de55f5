#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/backend/sdl/painter.hpp"

namespace engine::sdl {

/// Draws into memory with SDL's software renderer, for screenshots without a window.
class Offscreen {
 public:
  Offscreen(int pixelW, int pixelH, Fonts& fonts, const AssetPaths& assets,
            Console* console = nullptr);

  /// Draws the list; returns false if no renderer could be made.
  bool draw(const DrawList& list, double contentW, double contentH);
  /// What was drawn last, encoded as a PNG in memory (nothing if it could not be encoded), so
  /// the caller decides how it reaches a file.
  std::optional<std::vector<unsigned char>> png() const;

  SDL_Surface* surface() const { return surface_.get(); }
  Painter* painter() const { return painter_.get(); }

 private:
  SurfacePtr surface_;
  RendererPtr renderer_;
  std::unique_ptr<Painter> painter_;
};

/// Draws a list afresh at a pixel size: a picture of the screen, as PNG bytes.
std::optional<std::vector<unsigned char>> picture(const DrawList& list, int pixelW, int pixelH,
                                                  double contentW, double contentH, Fonts& fonts,
                                                  const AssetPaths& assets);

}  // namespace engine::sdl
