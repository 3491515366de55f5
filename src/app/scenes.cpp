#include "app/scenes.hpp"

#include "dialogs/reward/reward.hpp"
#include "game/game.hpp"
#include "scenes/next/celebration_scene.hpp"
#include "scenes/ques/question_scene.hpp"
#include "scenes/start/title_scene.hpp"

namespace zorelle {

void furnish(Game& game) {
  auto& d = game.director;
  d.add("start", [&game] { return std::make_unique<TitleScene>(game); });
  for (int n = 1; n <= QuestionBank::kSize; ++n) {
    d.add("ques" + std::to_string(n),
          [&game, n] { return std::make_unique<QuestionScene>(game, n); });
  }
  d.add("next", [&game] { return std::make_unique<CelebrationScene>(game); });
  game.outOfLifelines = std::make_unique<reward::Reward>(game);
}

}  // namespace zorelle
