#include "app/session.hpp"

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
  if (const char* env = std::getenv("ZORELLE_ASSETS"); env && *env) return env;
  std::error_code ec;
  const auto base = basePath();
  for (const auto& dir : {base / "assets", base / ".." / "share" / "zorelle" / "assets",
                          std::filesystem::path(ZORELLE_INSTALLED_ASSETS),
                          std::filesystem::path(ZORELLE_SOURCE_ASSETS)}) {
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

Session::Session(const SessionOptions& o) : display(config(o.pixelWidth, o.pixelHeight)) {
  fonts.add(kMarkerFelt, o.assetDir / "fonts" / "PatrickHand-Regular.woff");
  fonts.add(kChalkduster, o.assetDir / "fonts" / "CabinSketch-Bold.ttf");
  auto bank = QuestionBank::load(o.assetDir / "questions.json");
  engine::RuntimeOptions ro;
  ro.contentWidth = display.width;
  ro.contentHeight = display.height;
  ro.dataDir = o.dataDir;
  ro.assetDir = o.assetDir;
  ro.hiRes = display.hiRes;
  ro.seed = o.seed;
  ro.out = o.out;
  ro.trace = o.trace;
  ro.listener = o.listener;
  runtime = std::make_unique<engine::Runtime>(
      ro, engine::Platform{fonts, o.audio, o.urls, "linux", o.mailer});
  game =
      std::make_unique<Game>(*runtime, display.width, display.height, std::move(bank), o.settings);
}

}  // namespace zorelle
