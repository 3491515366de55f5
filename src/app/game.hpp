#pragma once
#include "app/scene_director.hpp"
#include "app/settings.hpp"
#include "app/sound_switch.hpp"
#include "dialogs/reward/reward.hpp"
#include "engine/runtime.hpp"
#include "quiz/font_names.hpp"
#include "quiz/lifeline_stock.hpp"
#include "quiz/question_bank.hpp"

namespace zorelle {

/// The one context of a run: the engine's services and everything the screens share.
class Game {
 public:
  Game(engine::Runtime& rt, int w, int h, QuestionBank bank, Settings settings);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  /// The start-up sequence: runs once per launch and ends on the title screen.
  void start();

  GameState& state() { return director.state; }

  engine::Runtime& rt;
  const int w, h;  ///< the content area, fixed for the run
  const QuestionBank bank;
  const Settings settings;
  SceneDirector director;
  LifelineStock stock;
  reward::Reward reward_t;
  SoundSwitch sound;
  engine::SoundId click, cheers;
};

}  // namespace zorelle
