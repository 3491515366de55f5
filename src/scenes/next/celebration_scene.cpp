/*
 * Runs the pause between two questions. enter() builds the view and starts the cheer's delay, the
 * stars and the next button's slide side by side; enableNext() ends the slide and lets the player
 * on. onNext() then leads to the following question or, after the last one, to the final dialog.
 * The level in the game state decides both the advert on entry and the way out.
 */
#include "scenes/next/celebration_scene.hpp"

#include "game/build.hpp"
#include "game/game.hpp"
#include "game/screen_names.hpp"

namespace zorelle {

// True for 5, 10 and so on up to 45. The bounds matter: 0 and 50 divide by 5 too, but 0 means no
// level, and after 50 the final dialog has an advert of its own.
bool CelebrationScene::advertAfter(int level) {
  return level >= 5 && level <= 45 && level % 5 == 0;
}

void CelebrationScene::enter(engine::Group& view) {
  discardQuestionScreens(game_.director);
  const int level = game_.state().level.value_or(0);
  game_.rt.console.line("level: " + std::to_string(level));
  if (advertAfter(level)) game_.rt.adverts.show();

  // Every visit builds the whole content anew.
  view.clear();
  const double w = game_.w, h = game_.h, cx = w / 2, cy = h / 2;
  addImage(view, "bg1", "env1.jpg", cx, cy, w, h);
  addImage(view, "d1", "quillo5.jpg", cx, cy, w, h, 0.4);
  const auto& colours = game_.palette();
  addRoundedRect(view, "panel", cx, cy, w - 100, h - 40, 25, colours.celebrationPanel,
                 colours.celebrationPanelAlpha);
  game_.rt.scheduler.after(
      kCheerDelay, [this] { playCheer(); }, view.shared_from_this());
  stars_.setTimers(view);
  const auto& lines = game_.texts.praise();
  // The draw counts from 1, hence the - 1 below: with 32 lines, 1 picks index 0 and 32 picks index
  // 31. The list must not be empty.
  const int drawn = game_.rt.random.between(1, static_cast<int>(lines.size()));
  const auto& praise = lines[static_cast<std::size_t>(drawn - 1)];
  auto praised =
      addText(view, "text1", praise.text, cx, cy - 320, kChalkduster, praise.size, colours.praise);
  // The screen's heading is what it says as it opens.
  const std::string said = game_.texts.fill(Text::Correct, {{"praise", praise.text}});
  describe(*praised, engine::Role::Heading, said);
  game_.rt.announcer.say(said, engine::Said::Opening);
  stars_.build(view);
  // Centred at x = -400 and 420 wide, the button spans -610 to -190, wholly left of the view's
  // origin until it moves to w / 2.
  auto next = addButton(view, screens::kNextButton, "next1.png", -400, h - 300, 420, 130,
                        [this](engine::Phase p) { onNext(p); });
  next->enabled = false;
  next_ = next;
  if (game_.rt.platform.prefs.reducedMotion) {
    // In its place at once; it still becomes pressable only at the same moment.
    next->x = w / 2;
    game_.rt.scheduler.after(
        kSlide, [this] { enableNext(); }, next);
  } else {
    game_.rt.scheduler.tween(next, {.x = w / 2, .time = kSlide}, [this] { enableNext(); });
  }
}

void CelebrationScene::exit() {
  // The cheer would run until about 4100 ms after entry (100 delay, 4000 length), while the button
  // can be pressed from 2000, so a quick player leaves with it still sounding.
  game_.rt.audio.stop(kCheerChannel);
}

void CelebrationScene::playCheer() {
  auto& audio = game_.rt.audio;
  audio.setVolume(kCheerChannel, kCheerVolume);
  audio.playOn(kCheerChannel, game_.cheers, kCheerLength);
  audio.fadeOut(kCheerChannel, kCheerLength);
}

void CelebrationScene::enableNext() {
  if (auto* b = next_.get()) {
    b->enabled = true;
    // Named only now: before this a screen reader would offer a button that does nothing.
    describe(*b, engine::Role::Button, game_.texts[Text::NextButton]);
  }
  stars_.cancelTimers();
  game_.rt.announcer.say(game_.texts[Text::NextReady]);
}

void CelebrationScene::onNext(engine::Phase p) {
  auto* b = next_.get();
  if (!b) return;
  if (p == engine::Phase::Began) {
    game_.rt.audio.play(game_.click);
    b->scale(1.2, 1.2);
  } else if (p == engine::Phase::Ended) {
    b->enabled = false;  // for good: one release only
    const int level = game_.state().level.value_or(0);
    if (level >= 1 && level < QuestionBank::kSize) {
      game_.director.goTo(screens::question(level + 1), Effect::Fade, 500);
    } else if (level == QuestionBank::kSize) {
      finalDialog_.open();
    }
  }
}

}  // namespace zorelle
