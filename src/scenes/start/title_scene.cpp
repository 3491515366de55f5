/*
 * Draws the title screen in two steps and starts a round from it. The background and the title
 * artwork come first, then the start and share buttons and the spoken name of the game. The start
 * button answers in two halves: sound and growth on touch-down, the move to question 1 on release.
 */
#include "scenes/start/title_scene.hpp"

#include "game/build.hpp"
#include "game/game.hpp"
#include "game/screen_names.hpp"
#include "scenes/start/share.hpp"

namespace zorelle {

void TitleScene::create(engine::Group& view) {
  // Every game starts afresh from here: forget the celebration and every question screen.
  game_.director.discard(screens::kCelebration);
  discardQuestionScreens(game_.director);
  const double w = game_.w, h = game_.h;
  addImage(view, "bg", "startPage.png", w / 2, h / 2, w, h, 0.8);
  auto title = addImage(view, "bgTitle", "title.png", w / 2, h / 2, w, h);
  describe(*title, engine::Role::Heading, game_.texts[Text::GameName]);
}

void TitleScene::enter(engine::Group& view) {
  const double w = game_.w, h = game_.h;
  start_ = addButton(view, "start", "start.png", w / 2 - 200, h - 257, 400, 120,
                     [this](engine::Phase p) { onStart(p); });
  describe(*start_.get(), engine::Role::Button, game_.texts[Text::StartButton]);
  addShareButtons(game_, view);
  game_.rt.announcer.say(game_.texts[Text::GameName], engine::Said::Opening);
}

void TitleScene::onStart(engine::Phase p) {
  if (p == engine::Phase::Began) {
    game_.rt.audio.play(game_.click);
    // The handle is tested first because it is empty once the button has gone.
    if (auto* b = start_.get()) b->scale(1.2, 1.2);
  } else if (p == engine::Phase::Ended) {
    game_.director.goTo(screens::question(kFirstQuestion), Effect::Fade, 200);
  }
}

}  // namespace zorelle
