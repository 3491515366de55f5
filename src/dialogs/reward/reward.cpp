/*
 * Puts the out-of-lifelines dialog over a question and keeps the answer buttons beneath it
 * disabled while it is up. Both buttons of the dialog end in close(), which hands the answers
 * back; Play then also refills the lifelines and leaves for the title screen.
 */
#include "dialogs/reward/reward.hpp"

#include "game/game.hpp"
#include "game/screen_names.hpp"
#include "game/two_button_dialog.hpp"
#include "game/unseen_touch_guard.hpp"

namespace zorelle::reward {

void Reward::open(const AnswerButtons& answers) {
  // Opening twice must not stack a second dialog or replace the answers that close() has to give
  // back.
  if (dialog_) return;
  const double w = game_.w, h = game_.h;
  // Play and Cancel click on the touch-down and act on the release.
  dialog_ = addTwoButtonDialog(
      game_, {.group = dialogs::kOutOfLifelines,
              .panelY = h / 2 + 40,
              .panelW = w / 2 + 150,
              .panelH = h - 120,
              .panelColor = game_.palette().dialogPanel,
              .message = game_.texts[Text::OutOfLifelinesMessage].c_str(),
              .messageWidth = 550,
              .messageColor = game_.palette().dialogMessage,
              .first = {"play", game_.texts[Text::OutOfLifelinesPlay].c_str(), h / 2 - 25,
                        game_.palette().dialogYes, [this](engine::Phase p) { onPlay(p); }},
              .second = {"cancel", game_.texts[Text::OutOfLifelinesCancel].c_str(), h / 2 + 245,
                         game_.palette().dialogNo, [this](engine::Phase p) { onCancel(p); }}});
  answers_ = answers;
  for (auto& a : answers_) {
    if (auto* b = a.get()) b->enabled = false;
  }
}

void Reward::close() {
  if (auto* g = dialog_.get()) g->removeSelf();
  // With the handle empty isOpen() is false, and open() can build the dialog again.
  dialog_.reset();
  for (auto& a : answers_) {
    if (auto* b = a.get()) {
      b->enabled = true;
      guardUnseenTouch(game_.rt, b);  // they were under the dialog, where Cancel was tapped
    }
  }
  answers_ = {};
}

void Reward::onPlay(engine::Phase p) {
  if (p == engine::Phase::Began) game_.rt.audio.play(game_.click);
  if (p == engine::Phase::Ended) restartFromTitle();
}

void Reward::onCancel(engine::Phase p) {
  if (p == engine::Phase::Began) game_.rt.audio.play(game_.click);
  if (p == engine::Phase::Ended) close();
}

void Reward::restartFromTitle() {
  // Closing comes first, so that the dialog is gone and the answers are released before the
  // director changes screens.
  close();
  game_.stock.refill();
  game_.director.goTo(screens::kTitle, Effect::None);
}

}  // namespace zorelle::reward
