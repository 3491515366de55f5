#include <SDL_image.h>

#include "engine/backend/sdl/sdl_ptr.hpp"

namespace engine::sdl {

Libraries::Libraries(bool video) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, video ? "0" : "1");
  SDL_Init(SDL_INIT_EVENTS);
  if (video) video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  TTF_Init();
}

Libraries::~Libraries() {
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

}  // namespace engine::sdl
