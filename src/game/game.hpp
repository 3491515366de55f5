#pragma once
#include <memory>

#include "engine/runtime.hpp"
#include "game/out_of_lifelines.hpp"
#include "game/palette.hpp"
#include "game/scene_director.hpp"
#include "game/settings.hpp"
#include "game/sound_switch.hpp"
#include "game/speech_switch.hpp"
#include "quiz/catalogue.hpp"
#include "quiz/font_names.hpp"
#include "quiz/lifeline_stock.hpp"
#include "quiz/question_bank.hpp"

namespace zorelle {

/// The one context of a run: the engine's services and everything the screens share.
class Game {
 public:
  Game(engine::Runtime& rt, int w, int h, QuestionBank bank, Catalogue texts, std::string language,
       Settings settings);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  /// The start-up sequence: runs once per launch and ends on the title screen.
  void start();

  GameState& state() { return director.state; }

  /// The screen took a shape whose content area is newW x newH: the current screen is built
  /// afresh for it at once if nothing is lost by that (no change of screen running, no dialog
  /// open, nothing spent or answered on it), otherwise the next change of screen builds its
  /// new screen for the new shape. The viewport follows when the new screen first shows.
  void reshape(int newW, int newH);

  engine::Runtime& rt;
  int w, h;  ///< the content area the screens are built for
  const QuestionBank bank;
  /// Every text the screens draw and say, in the run's language.
  const Catalogue texts;
  /// The run's language ("en", "fr"): its texts and its questions.
  const std::string language;
  const Settings settings;
  SceneDirector director;
  LifelineStock stock;
  /// The out-of-lifelines dialog (`reward`), handed in by start-up before start().
  std::unique_ptr<OutOfLifelines> outOfLifelines;
  SoundSwitch sound;
  SpeechSwitch speech;
  /// The colours of every screen and dialog: standard, or high contrast if the player asked.
  const Palette& palette() const { return *palette_; }
  /// High contrast kept in the box `contrast`: it holds whatever the system asks for later.
  bool contrastKept = false;
  engine::SoundId click, cheers;

 private:
  /// Builds the current screen afresh for the wanted shape and colours if nothing is lost by
  /// that.
  void rebuildIfQuiet();
  /// Display preferences that changed during the run: motion follows at once (each screen
  /// reads it as it starts), colours with the next screen built.
  void takePrefs();
  /// Before a screen is built: the wanted shape and colours become the built screens'.
  void takeShape();
  const Palette& wantedPalette() const;
  bool builtAsWanted() const;

  const Palette* palette_;
  int wantedW_, wantedH_;  // the content area the screen's shape asks for
};

}  // namespace zorelle
