#include "engine/backend/sdl/folders.hpp"

#include <SDL.h>

namespace engine::sdl {

namespace {

std::filesystem::path taken(char* p) {
  std::filesystem::path result;
  if (p) {
    result = p;
    SDL_free(p);
  }
  return result;
}

}  // namespace

std::filesystem::path programFolder() {
  return taken(SDL_GetBasePath());
}

std::filesystem::path dataFolder(const char* org, const char* app) {
  return taken(SDL_GetPrefPath(org, app));
}

}  // namespace engine::sdl
