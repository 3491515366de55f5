#include "scenes/ques/lifelines.hpp"

#include "game/build.hpp"
#include "game/game.hpp"
#include "game/screen_names.hpp"
#include "game/unseen_touch_guard.hpp"
#include "scenes/ques/question_scene.hpp"

namespace zorelle {

namespace {
constexpr double kButtonSize = 100, kButtonTopFromBottom = 170, kCountFromBottom = 40;
/// Between the centres of two buttons side by side; the row is centred on the screen.
constexpr double kButtonSpacing = 250;
}  // namespace

const std::array<Lifelines::Row, kLifelineKinds.size()> Lifelines::kRows{{
    {Lifeline::Skip, &Lifelines::skip, false},
    {Lifeline::Remove, &Lifelines::removeWrongAnswer, true},
    {Lifeline::Hint, &Lifelines::showHint, true},
}};

void Lifelines::build(engine::Group& view) {
  const double w = game_.w, h = game_.h;
  used_ = false;
  // Another game on the same boxes may have spent since the last question.
  game_.stock.refresh();
  for (const auto& row : kRows) {
    const auto i = static_cast<std::size_t>(row.id);
    const auto& kind = kindOf(row.id);
    auto& s = shown_[i];
    s.countOnEntry = game_.stock.count(row.id);
    const double middle = static_cast<double>(kRows.size() - 1) / 2;
    const double cx = w / 2 + (static_cast<double>(i) - middle) * kButtonSpacing;
    s.button =
        addButton(view, kind.button, kind.art, cx - kButtonSize / 2, h - kButtonTopFromBottom,
                  kButtonSize, kButtonSize, [this, &row](engine::Phase p) { press(row, p); });
    describe(*s.button.get(), engine::Role::Button, spokenName(game_.texts, kind, s.countOnEntry));
    guardUnseenTouch(game_.rt, s.button.get());
    s.countLabel = addText(view, kind.countLabel, std::to_string(s.countOnEntry), cx,
                           h - kCountFromBottom, kMarkerFelt, 40, game_.palette().lifelineCount);
  }
}

void Lifelines::raise() {
  // Every button still there first, then every label.
  for (auto& s : shown_) {
    if (auto* b = s.button.get()) b->toFront();
  }
  for (auto& s : shown_) {
    if (auto* t = s.countLabel.get()) t->toFront();
  }
}

void Lifelines::press(const Row& row, engine::Phase p) {
  // A press while the out-of-lifelines dialog is open does nothing at all.
  if (p != engine::Phase::Began || game_.outOfLifelines->isOpen()) return;
  game_.rt.audio.play(game_.click);
  // The box decides, not the count shown: another game may have spent the last one.
  if (!game_.stock.spend(row.id)) {
    // Nothing is spent and the button stays: every press opens the dialog.
    game_.rt.console.line("buy now");
    game_.outOfLifelines->open(view_.answer);
    return;
  }
  used_ = true;
  (this->*row.use)();
  // A skip has asked for the celebration by now; the screen stays valid until this handler
  // returns, so these updates are made all the same, though the player never sees them.
  auto& s = shown_[static_cast<std::size_t>(row.id)];
  if (auto* b = s.button.get()) b->removeSelf();
  if (auto* t = s.countLabel.get()) t->text = std::to_string(game_.stock.count(row.id));
  if (row.liftsWrongAnswer && view_.answeredWrong) clearOverlay();
}

std::string Lifelines::spokenName(const Catalogue& texts, const LifelineKind& kind, int count) {
  return texts.fill(count > 0 ? Text::LifelineLeft : Text::LifelineNoneLeft,
                    {{"lifeline", texts[kind.spoken]}, {"count", std::to_string(count)}});
}

void Lifelines::skip() {
  game_.director.goTo(screens::kCelebration, Effect::None);
  game_.rt.announcer.say(game_.texts[Text::Skipped]);
}

void Lifelines::removeWrongAnswer() {
  const auto k = static_cast<std::size_t>(entry_.removedAnswer - 1);
  if (auto* b = view_.answer[k].get()) b->removeSelf();
  if (auto* t = view_.answerText[k].get()) t->removeSelf();
  if (auto* m = view_.answerMark[k].get()) m->removeSelf();
  game_.rt.announcer.say(game_.texts.fill(Text::Removed, {{"answer", entry_.answerTexts[k]}}));
}

void Lifelines::showHint() {
  auto hint = addText(*view_.group, "hintText", entry_.hintText, game_.w / 2.0,
                      game_.h / 4.0 + entry_.hintOffset, kMarkerFelt, 40, game_.palette().hintText);
  describe(*hint, engine::Role::Text, entry_.hintText);
  game_.rt.announcer.say(game_.texts.fill(Text::HintSaid, {{"hint", entry_.hintText}}));
}

void Lifelines::clearOverlay() {
  if (auto* s = view_.shade.get()) s->removeSelf();
  if (auto* t = view_.incorrectText.get()) t->removeSelf();
  for (auto& a : view_.answer) {
    if (auto* b = a.get()) b->enabled = true;
  }
}

}  // namespace zorelle
