#include "scenes/next/final_dialog.hpp"

#include "game/build.hpp"
#include "game/game.hpp"
#include "game/screen_names.hpp"

namespace zorelle {

namespace {
constexpr engine::Color kBlack{0, 0, 0}, kGreen{0, 1, 0}, kDarkGreen{0.2, 0.5, 0}, kRed{1, 0, 0};
}  // namespace

void FinalDialog::open() {
  if (reward_group) return;
  const double w = game_.w, h = game_.h;
  auto g = game_.rt.stage.overlays().add<engine::Group>();
  g->name = "reward_group";
  reward_group = g;
  addRoundedRect(*g, "panel", w / 2, h / 2, w / 1.1, h - 40, 25, kBlack);
  addTextBox(*g, "message", kMessage, w / 2, h / 3.5, 650, kMarkerFelt, 62, kGreen);
  // Both buttons act at once on the touch-down and play no click.
  auto yes = addButton(*g, "yes", "template.png", w / 2 - 200, h / 2 + 25, 400, 120,
                       onPhases([this] { video_play(); }, {}));
  addText(*g, "yesText", "Yes", yes->x, yes->y, kMarkerFelt, 75, kDarkGreen);
  auto no = addButton(*g, "no", "template.png", w / 2 - 200, h / 2 + 300, 400, 120,
                      onPhases([this] { video_cancel(); }, {}));
  addText(*g, "noText", "No", no->x, no->y, kMarkerFelt, 75, kRed);
}

void FinalDialog::video_play() {
  if (auto* g = reward_group.get()) g->removeSelf();
  game_.rt.adverts.show();
  restart();
}

void FinalDialog::video_cancel() {
  if (auto* g = reward_group.get()) g->removeSelf();
  restart();
}

void FinalDialog::restart() {
  game_.director.goTo(screens::question(1), Effect::Fade, 500);
}

}  // namespace zorelle
