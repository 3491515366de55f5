#include "scenes/ques/lifelines.hpp"

#include "game/build.hpp"
#include "game/game.hpp"
#include "game/screen_names.hpp"
#include "scenes/ques/question_scene.hpp"

namespace zorelle {

namespace {
constexpr engine::Color kGreen{0, 1, 0}, kBlack{0, 0, 0};
}

void Lifelines::build(engine::Group& view) {
  const double w = game_.w, h = game_.h;
  const auto& s = game_.state();
  skips_ = s.Skips;
  removes_ = s.Removes;
  hints_ = s.Hints;
  auto label = [&](const char* name, int count, double cx) {
    return addText(view, name, std::to_string(count), cx, h - 40, kMarkerFelt, 40, kGreen);
  };
  skip = addButton(view, "skip", "skips.png", w / 2 - 300, h - 170, 100, 100,
                   [this](engine::Phase p) { skipA(p); });
  skipNumberText = label("skipNumberText", skips_, w / 2 - 250);
  remove = addButton(view, "remove", "removes.png", w / 2 - 50, h - 170, 100, 100,
                     [this](engine::Phase p) { removeA(p); });
  removeNumberText = label("removeNumberText", removes_, w / 2);
  hint = addButton(view, "hint", "hints.png", w / 2 + 200, h - 170, 100, 100,
                   [this](engine::Phase p) { hintA(p); });
  hintNumberText = label("hintNumberText", hints_, w / 2 + 250);
}

void Lifelines::raise() {
  for (auto* n : std::initializer_list<engine::Node*>{skip.get(), remove.get(), hint.get(),
                                                      skipNumberText.get(), removeNumberText.get(),
                                                      hintNumberText.get()}) {
    if (n) n->toFront();
  }
}

bool Lifelines::dialogOpen() const {
  return game_.outOfLifelines->isOpen();
}

void Lifelines::pay() {
  game_.outOfLifelines->open(view_.answer);
}

void Lifelines::press(engine::Phase p, int count, const std::function<void()>& use) {
  if (p != engine::Phase::Began || dialogOpen()) return;
  game_.rt.audio.play(game_.click);
  if (count > 0) {
    use();
    return;
  }
  // At 0 nothing is spent and the button stays: every press opens the dialog.
  game_.rt.console.line("buy now");
  pay();
}

void Lifelines::skipA(engine::Phase p) {
  press(p, game_.state().Skips, [this] {
    game_.stock.spend(Lifeline::Skip);
    game_.director.goTo(screens::kCelebration, Effect::None);
    // The screen stays valid until this handler returns; the player never sees these updates.
    if (auto* t = skipNumberText.get()) t->text = std::to_string(skips_ - 1);
    if (auto* b = skip.get()) b->removeSelf();
  });
}

void Lifelines::removeA(engine::Phase p) {
  press(p, game_.state().Removes, [this] {
    const auto k = static_cast<std::size_t>(entry_.removedAnswer - 1);
    if (auto* b = view_.answer[k].get()) b->removeSelf();
    if (auto* t = view_.answerText[k].get()) t->removeSelf();
    game_.stock.spend(Lifeline::Remove);
    if (auto* b = remove.get()) b->removeSelf();
    if (auto* t = removeNumberText.get()) t->text = std::to_string(removes_ - 1);
    if (view_.answeredWrong) clearOverlay();
  });
}

void Lifelines::hintA(engine::Phase p) {
  press(p, game_.state().Hints, [this] {
    game_.stock.spend(Lifeline::Hint);
    if (auto* b = hint.get()) b->removeSelf();
    if (auto* t = hintNumberText.get()) t->text = std::to_string(hints_ - 1);
    addText(*view_.group, "hintText", entry_.hintText, game_.w / 2.0,
            game_.h / 4.0 + entry_.hintOffset, kMarkerFelt, 40, kBlack);
    if (view_.answeredWrong) clearOverlay();
  });
}

void Lifelines::clearOverlay() {
  if (auto* s = view_.shade.get()) s->removeSelf();
  if (auto* t = view_.incorrectText.get()) t->removeSelf();
  for (auto& a : view_.answer) {
    if (auto* b = a.get()) b->enabled = true;
  }
}

}  // namespace zorelle
