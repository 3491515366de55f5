#pragma once
#include <memory>

#include "engine/runtime.hpp"
#include "game/out_of_lifelines.hpp"
#include "game/scene_director.hpp"
#include "game/settings.hpp"
#include "game/sound_switch.hpp"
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
  /// The out-of-lifelines dialog (`reward`), handed in by start-up before start().
  std::unique_ptr<OutOfLifelines> outOfLifelines;
  SoundSwitch sound;
  engine::SoundId click, cheers;
};

}  // namespace zorelle
