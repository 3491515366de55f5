/*
 * Registers a factory for each screen with the director and creates the out-of-lifelines dialog.
 * The factories hold the game by reference, so it must still exist whenever one of them runs.
 */
#include "app/scenes.hpp"

#include "dialogs/reward/reward.hpp"
#include "game/game.hpp"
#include "game/screen_names.hpp"
#include "scenes/next/celebration_scene.hpp"
#include "scenes/ques/question_scene.hpp"
#include "scenes/start/title_scene.hpp"

namespace zorelle {

void furnish(Game& game) {
  auto& d = game.director;
  d.add(screens::kTitle, [&game] { return std::make_unique<TitleScene>(game); });
  for (int n = 1; n <= QuestionBank::kSize; ++n) {
    // n is captured by value, so each factory keeps its own question number after the loop moves
    // on.
    d.add(screens::question(n), [&game, n] { return std::make_unique<QuestionScene>(game, n); });
  }
  d.add(screens::kCelebration, [&game] { return std::make_unique<CelebrationScene>(game); });
  game.outOfLifelines = std::make_unique<reward::Reward>(game);
}

}  // namespace zorelle
