#include "app/desktop/desktop_paths.hpp"

#include <cstdlib>

#include "app/desktop/build_paths.hpp"
#include "app/language.hpp"
#include "engine/backend/sdl/folders.hpp"

namespace zorelle {

std::string systemLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return languageOfLocale(value);
  }
  return {};
}

std::filesystem::path findAssets() {
  if (const char* env = std::getenv("ZORELLE_ASSETS"); env && *env) return env;
  std::error_code ec;
  const auto base = engine::sdl::programFolder();
  // A package is built without its source tree's folder: then only a relative "assets" is left.
  const std::filesystem::path source = *build::kSourceAssets ? build::kSourceAssets : "assets";
  for (const auto& dir : {base / "assets", base / ".." / "share" / "zorelle" / "assets",
                          std::filesystem::path(build::kInstalledAssets), source}) {
    if (std::filesystem::exists(dir / "questions.json", ec)) return dir;
  }
  return source;
}

std::filesystem::path defaultDataDir(std::string& why) {
  // Never change these two names: players' counts live under them.
  return engine::sdl::dataFolder("zorelle", "zorelle-trivia", std::getenv("XDG_DATA_HOME"),
                                 std::getenv("HOME"), why);
}

}  // namespace zorelle
