/*
 * Works out where the desktop program reads its assets and where it keeps its data, asking SDL for
 * the base and preference folders and falling back to relative paths when SDL gives none.
 */
#include "app/desktop_paths.hpp"

#include <SDL.h>

#include <cstdlib>

#ifndef ZORELLE_SOURCE_ASSETS
#define ZORELLE_SOURCE_ASSETS "assets"
#endif
#ifndef ZORELLE_INSTALLED_ASSETS
#define ZORELLE_INSTALLED_ASSETS "/usr/local/share/zorelle/assets"
#endif

namespace zorelle {

namespace {

std::filesystem::path basePath() {
  std::filesystem::path p;
  if (char* b = SDL_GetBasePath()) {
    p = b;
    SDL_free(b);
  }
  return p;
}

}  // namespace

std::filesystem::path findAssets() {
  // A folder named by the environment is taken as it is, without looking for questions.json in it.
  if (const char* env = std::getenv("ZORELLE_ASSETS"); env && *env) return env;
  std::error_code ec;
  const auto base = basePath();
  for (const auto& dir : {base / "assets", base / ".." / "share" / "zorelle" / "assets",
                          std::filesystem::path(ZORELLE_INSTALLED_ASSETS),
                          std::filesystem::path(ZORELLE_SOURCE_ASSETS)}) {
    // The first folder that holds questions.json wins; with ec, a path that cannot be checked
    // counts as absent instead of throwing.
    if (std::filesystem::exists(dir / "questions.json", ec)) return dir;
  }
  return ZORELLE_SOURCE_ASSETS;
}

std::filesystem::path defaultDataDir() {
  std::filesystem::path p;
  // Never change these two names: players' counts live under them.
  if (char* pref = SDL_GetPrefPath("zorelle", "zorelle-trivia")) {
    p = pref;
    SDL_free(pref);
  }
  return p.empty() ? std::filesystem::path(".zorelle") : p;
}

}  // namespace zorelle
