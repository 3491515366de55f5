/*
 * Closes a full run of the quiz with a two-button panel over the celebration screen. open() builds
 * it and keeps it in dialog_, the only state here; either button removes it and fades to question
 * 1, with Yes asking for an advert in between.
 */
#include "scenes/next/final_dialog.hpp"

#include "game/build.hpp"
#include "game/game.hpp"
#include "game/screen_names.hpp"
#include "game/two_button_dialog.hpp"
#include "game/unseen_touch_guard.hpp"

namespace zorelle {

void FinalDialog::open() {
  // A repeated call while the dialog is up changes nothing, so two panels never stack.
  if (dialog_) return;
  const double w = game_.w, h = game_.h;
  // Both buttons act at once on the touch-down and play no click.
  dialog_ = addTwoButtonDialog(
      game_, {.group = dialogs::kFinal,
              .panelY = h / 2,
              .panelW = w / 1.1,
              .panelH = h - 40,
              .panelColor = game_.palette().dialogPanel,
              .message = game_.texts[Text::FinalMessage].c_str(),
              .messageWidth = 650,
              .messageColor = game_.palette().dialogMessage,
              .first = {"yes", game_.texts[Text::FinalYes].c_str(), h / 2 + 25,
                        game_.palette().dialogYes, onPhases([this] { onYes(); }, {})},
              .second = {"no", game_.texts[Text::FinalNo].c_str(), h / 2 + 300,
                         game_.palette().dialogNo, onPhases([this] { onNo(); }, {})}});
  // No lies where NEXT was tapped, and acts on the touch-down.
  for (const char* name : {"yes", "no"})
    guardUnseenTouch(game_.rt, engine::findButton(*dialog_.get(), name).get());
}

void FinalDialog::onYes() {
  close();
  game_.rt.adverts.show();
  restartAtQuestionOne();
}

void FinalDialog::onNo() {
  close();
  restartAtQuestionOne();
}

// Both answers come through here before leaving. The celebration screen may be kept for another
// run, and open() would refuse while dialog_ still held a group.
void FinalDialog::close() {
  if (auto* g = dialog_.get()) g->removeSelf();
}

void FinalDialog::restartAtQuestionOne() {
  game_.director.goTo(screens::question(1), Effect::Fade, 500);
}

}  // namespace zorelle
