#include <SDL_image.h>

#include <cstdlib>
#include <string_view>

#include "engine/backend/sdl/sdl_ptr.hpp"

namespace {

/// SDL falls back to drivers that draw nowhere when no display is reachable; a window on one
/// of those is no window at all, unless someone asked for that driver by name.
bool drawsSomewhere() {
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "offscreen" && driver != "dummy") return true;
  const char* wanted = std::getenv("SDL_VIDEODRIVER");
  return wanted && driver == wanted;
}

}  // namespace

namespace engine::sdl {

Libraries::Libraries(bool video) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, video ? "0" : "1");
  SDL_Init(SDL_INIT_EVENTS);
  if (video) {
    video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && drawsSomewhere();
    if (!video_) SDL_SetError("no display found");
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  TTF_Init();
}

Libraries::~Libraries() {
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

}  // namespace engine::sdl
