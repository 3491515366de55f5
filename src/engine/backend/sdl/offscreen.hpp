#pragma once
#include <filesystem>
#include <memory>

#include "engine/backend/sdl/painter.hpp"

namespace engine::sdl {

/// Draws into memory with SDL's software renderer, for screenshots without a window.
class Offscreen {
 public:
  Offscreen(int pixelW, int pixelH, Fonts& fonts, const AssetPaths& assets);

  /// Draws the list; returns false if no renderer could be made.
  bool draw(const DrawList& list, double contentW, double contentH);
  /// Writes what was drawn last as a PNG.
  bool savePng(const std::filesystem::path& file) const;

  SDL_Surface* surface() const { return surface_.get(); }
  Painter* painter() const { return painter_.get(); }

 private:
  SurfacePtr surface_;
  RendererPtr renderer_;
  std::unique_ptr<Painter> painter_;
};

/// Draws a list afresh at a pixel size and writes it as a PNG: a picture of the screen.
bool savePicture(const std::filesystem::path& file, const DrawList& list, int pixelW, int pixelH,
                 double contentW, double contentH, Fonts& fonts, const AssetPaths& assets);

}  // namespace engine::sdl
