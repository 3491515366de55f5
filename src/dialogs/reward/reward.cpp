#include "dialogs/reward/reward.hpp"

#include "game/build.hpp"
#include "game/game.hpp"
#include "game/screen_names.hpp"

namespace zorelle::reward {

namespace {
constexpr engine::Color kBlack{0, 0, 0}, kGreen{0, 1, 0}, kDarkGreen{0.2, 0.5, 0}, kRed{1, 0, 0};
}

void Reward::open(const AnswerButtons& answers) {
  if (dialog_) return;
  const double w = game_.w, h = game_.h;
  auto group = game_.rt.stage.overlays().add<engine::Group>();
  group->name = "reward";
  dialog_ = group;
  answers_ = answers;
  addRoundedRect(*group, "panel", w / 2, h / 2 + 40, w / 2 + 150, h - 120, 25, kBlack);
  for (auto& a : answers_) {
    if (auto* b = a.get()) b->enabled = false;
  }
  addTextBox(*group, "message", kMessage, w / 2, h / 3.5, 550, kMarkerFelt, 62, kGreen);
  auto play = addButton(*group, "play", "template.png", w / 2 - 200, h / 2 - 25, 400, 120,
                        [this](engine::Phase p) { buy(p); });
  addText(*group, "playText", "Play", play->x, play->y, kMarkerFelt, 75, kDarkGreen);
  auto cancelButton = addButton(*group, "cancel", "template.png", w / 2 - 200, h / 2 + 245, 400,
                                120, [this](engine::Phase p) { cancel(p); });
  addText(*group, "cancelText", "Cancel", cancelButton->x, cancelButton->y, kMarkerFelt, 75, kRed);
}

void Reward::close() {
  if (auto* g = dialog_.get()) g->removeSelf();
  dialog_.reset();
  for (auto& a : answers_) {
    if (auto* b = a.get()) b->enabled = true;
  }
  answers_ = {};
}

void Reward::buy(engine::Phase p) {
  if (p == engine::Phase::Began) game_.rt.audio.play(game_.click);
  if (p == engine::Phase::Ended) player();
}

void Reward::cancel(engine::Phase p) {
  if (p == engine::Phase::Began) game_.rt.audio.play(game_.click);
  if (p == engine::Phase::Ended) close();
}

void Reward::player() {
  close();
  game_.stock.refill();
  game_.director.goTo(screens::kTitle, Effect::None);
}

}  // namespace zorelle::reward
