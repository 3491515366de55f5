/*
 * Assembles a two-button dialog as one overlay group from a panel, a message and two buttons with
 * their words, gives the parts their accessibility descriptions and ends by having the message
 * announced.
 */
#include "game/two_button_dialog.hpp"

#include <string>

#include "game/build.hpp"
#include "game/game.hpp"

namespace zorelle {

namespace {
constexpr double kButtonW = 400, kButtonH = 120, kCornerRadius = 25;
constexpr double kMessageSize = 62, kWordSize = 75;
}  // namespace

std::shared_ptr<engine::Group> addTwoButtonDialog(Game& game, const TwoButtonDialog& d) {
  const double w = game.w, h = game.h;
  auto group = game.rt.stage.overlays().add<engine::Group>();
  group->name = d.group;
  // A screen reader meets the dialog by its message, then the message and the two words.
  describe(*group, engine::Role::Dialog, d.message);
  addRoundedRect(*group, "panel", w / 2, d.panelY, d.panelW, d.panelH, kCornerRadius, d.panelColor);
  auto message = addTextBox(*group, "message", d.message, w / 2, h / 3.5, d.messageWidth,
                            kMarkerFelt, kMessageSize, d.messageColor);
  describe(*message, engine::Role::Text, d.message);
  for (const auto* c : {&d.first, &d.second}) {
    // The x given is the button's left edge: on a content area 800 units wide it is 400 - 200 =
    // 200, so the button spans 200 to 600.
    auto button = addButton(*group, c->name, "template.png", w / 2 - kButtonW / 2, c->top, kButtonW,
                            kButtonH, c->handler);
    describe(*button, engine::Role::Button, c->word);
    // The word takes its place from the button just made, so a changed Choice::top moves both
    // together.
    addText(*group, std::string(c->name) + "Text", c->word, button->x, button->y, kMarkerFelt,
            kWordSize, c->color);
  }
  game.rt.announcer.say(d.message, engine::Said::Opening);
  return group;
}

}  // namespace zorelle
