#include "app/desktop/desktop_paths.hpp"

#include <cstdlib>

#include "engine/backend/sdl/folders.hpp"

#ifndef ZORELLE_SOURCE_ASSETS
#define ZORELLE_SOURCE_ASSETS "assets"
#endif
#ifndef ZORELLE_INSTALLED_ASSETS
#define ZORELLE_INSTALLED_ASSETS "/usr/local/share/zorelle/assets"
#endif

namespace zorelle {

std::filesystem::path findAssets() {
  if (const char* env = std::getenv("ZORELLE_ASSETS"); env && *env) return env;
  std::error_code ec;
  const auto base = engine::sdl::programFolder();
  for (const auto& dir : {base / "assets", base / ".." / "share" / "zorelle" / "assets",
                          std::filesystem::path(ZORELLE_INSTALLED_ASSETS),
                          std::filesystem::path(ZORELLE_SOURCE_ASSETS)}) {
    if (std::filesystem::exists(dir / "questions.json", ec)) return dir;
  }
  return ZORELLE_SOURCE_ASSETS;
}

std::filesystem::path defaultDataDir(std::string& why) {
  // Never change these two names: players' counts live under them.
  return engine::sdl::dataFolder("zorelle", "zorelle-trivia", std::getenv("XDG_DATA_HOME"),
                                 std::getenv("HOME"), why);
}

}  // namespace zorelle
