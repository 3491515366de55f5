#include "engine/backend/sdl/offscreen.hpp"

#include <SDL_image.h>

namespace engine::sdl {

Offscreen::Offscreen(int pixelW, int pixelH, Fonts& fonts, const AssetPaths& assets)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, pixelW, pixelH, 32, SDL_PIXELFORMAT_ARGB8888)) {
  if (!surface_) return;
  renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (renderer_) painter_ = std::make_unique<Painter>(renderer_.get(), fonts, assets);
}

bool Offscreen::draw(const DrawList& list, double contentW, double contentH) {
  if (!painter_) return false;
  painter_->draw(list, Viewport::fit(surface_->w, surface_->h, contentW, contentH));
  SDL_RenderPresent(renderer_.get());
  return true;
}

bool Offscreen::savePng(const std::filesystem::path& file) const {
  return surface_ && IMG_SavePNG(surface_.get(), file.c_str()) == 0;
}

bool savePicture(const std::filesystem::path& file, const DrawList& list, int pixelW, int pixelH,
                 double contentW, double contentH, Fonts& fonts, const AssetPaths& assets) {
  Offscreen off(pixelW, pixelH, fonts, assets);
  return off.draw(list, contentW, contentH) && off.savePng(file);
}

}  // namespace engine::sdl
