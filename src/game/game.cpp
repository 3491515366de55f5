#include "game/game.hpp"

#include "game/key_table.hpp"
#include "game/screen_names.hpp"

namespace zorelle {

Game::Game(engine::Runtime& rt, int w, int h, QuestionBank bank, Settings settings)
    : rt(rt),
      w(w),
      h(h),
      bank(std::move(bank)),
      settings(std::move(settings)),
      director(rt),
      stock(rt.boxes, rt.console, director.state),
      sound(rt.boxes, rt.audio) {
  rt.keys.lookup = [this](std::string_view key) { return keyAction(*this, key); };
  rt.touch.blocked = [this] { return director.changing(); };
  rt.touch.settle = [this] { director.settle(); };
  rt.scheduler.settle = [this] { director.settle(); };
}

void Game::start() {
  // There is no status bar to hide on a desktop window; the content area is already fixed.
  stock.load();
  sound.load();
  click = rt.audio.load("click", rt.assets.resolve("click.mp3").string());
  cheers = rt.audio.load("cheers", rt.assets.resolve("cheers.mp3").string());
  const bool android = rt.platform.name == "android";
  rt.adverts.init("vungle", android ? settings.advertAppIdAndroid : settings.advertAppIdOther);
  director.goTo(screens::kTitle, Effect::None);
  director.settle();
}

}  // namespace zorelle
