#include "game/game.hpp"

#include "game/key_table.hpp"
#include "game/screen_names.hpp"

namespace zorelle {

Game::Game(engine::Runtime& rt, int w, int h, QuestionBank bank, Catalogue texts,
           std::string language, Settings settings)
    : rt(rt),
      w(w),
      h(h),
      bank(std::move(bank)),
      texts(std::move(texts)),
      language(std::move(language)),
      settings(std::move(settings)),
      director(rt),
      stock(rt.boxes, rt.console, director.state),
      sound(rt.boxes, rt.audio),
      speech(rt.boxes, rt.access, rt.console, rt.announcer, this->texts[Text::SpeechOn]),
      palette_(&Palette::forContrast(rt.platform.prefs.moreContrast)),
      wantedW_(w),
      wantedH_(h) {
  rt.keys.lookup = [this](std::string_view key) { return keyAction(*this, key); };
  rt.touch.blocked = [this] { return director.changing(); };
  rt.touch.settle = [this] { director.settle(); };
  rt.scheduler.settle = [this] { director.settle(); };
  rt.prefsChanged = [this] { takePrefs(); };
  director.beforeBuild = [this] { takeShape(); };
  // The old screen, laid out for the old shape, is drawn to the end on the old area.
  director.onShown = [this] { this->rt.stage.resize(this->w, this->h); };
  // A shape that came during a change applies once it has finished.
  director.afterChange = [this] { rebuildIfQuiet(); };
}

void Game::reshape(int newW, int newH) {
  wantedW_ = newW;
  wantedH_ = newH;
  rebuildIfQuiet();
  director.settle();
}

void Game::takePrefs() {
  if (contrastKept) rt.platform.prefs.moreContrast = true;
  rebuildIfQuiet();
  director.settle();
}

const Palette& Game::wantedPalette() const {
  return Palette::forContrast(rt.platform.prefs.moreContrast);
}

bool Game::builtAsWanted() const {
  return wantedW_ == w && wantedH_ == h && &wantedPalette() == palette_;
}

void Game::rebuildIfQuiet() {
  if (builtAsWanted()) return;
  bool dialogOpen = false;
  for (const auto& o : rt.stage.overlays().children()) dialogOpen = dialogOpen || o->visible;
  if (director.changing() || dialogOpen || director.currentKeepsLayout()) return;
  director.rebuildCurrent();
}

void Game::takeShape() {
  if (builtAsWanted()) return;
  w = wantedW_;
  h = wantedH_;
  palette_ = &wantedPalette();
  // Every screen built so far is laid out for the old shape or coloured the old way.
  for (const auto& name : director.names()) director.discard(name);
}

void Game::start() {
  // No status bar to hide: each backend gives the game its whole screen, and the content area
  // is already fixed.
  stock.load();
  sound.load();
  speech.load();
  click = rt.audio.load("click", rt.assets.resolve("click.mp3").string());
  cheers = rt.audio.load("cheers", rt.assets.resolve("cheers.mp3").string());
  const bool android = rt.platform.advertIds == engine::AdvertIds::Android;
  rt.adverts.init("vungle", android ? settings.advertAppIdAndroid : settings.advertAppIdOther);
  director.goTo(screens::kTitle, Effect::None);
  director.settle();
}

}  // namespace zorelle
