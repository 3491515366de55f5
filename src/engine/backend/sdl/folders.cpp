/*
 * Asks SDL where the program lies, and builds the player's data folder from environment values the
 * caller passes in.
 */
#include "engine/backend/sdl/folders.hpp"

#include <SDL.h>

namespace engine::sdl {

namespace {

// Copies the string SDL allocated and frees it here, so callers own nothing; null becomes an empty
// path.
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

std::filesystem::path dataFolder(std::string_view org, std::string_view app,
                                 const char* xdgDataHome, const char* home, std::string& why) {
  const auto absolute = [](const char* v) { return v && v[0] == '/'; };
  std::filesystem::path base;
  if (absolute(xdgDataHome)) {
    base = xdgDataHome;
  } else if (absolute(home)) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    // A null and an empty HOME both count as not set.
    why = home && *home ? "HOME is not an absolute path" : "HOME is not set";
    return {};
  }
  return base / org / app;
}

}  // namespace engine::sdl
