#pragma once
#include <array>

#include "engine/display/objects.hpp"
#include "engine/display/ref.hpp"
#include "quiz/lifeline_kinds.hpp"
#include "quiz/question_bank.hpp"

namespace zorelle {

class Game;
struct QuestionView;

/// The lifeline buttons of a question screen with their counts beneath them.
class Lifelines {
 public:
  Lifelines(Game& game, const QuestionEntry& entry, QuestionView& view)
      : game_(game), entry_(entry), view_(view) {}

  /// Adds the buttons and labels with the counts as they are on entry.
  void build(engine::Group& view);
  /// Brings the buttons still offered and the labels above the wrong-answer overlay.
  void raise();
  /// Whether a lifeline has been used on this visit.
  bool used() const { return used_; }

 private:
  /// What using a lifeline does on this screen; its names, art and key are its kind's.
  struct Row {
    Lifeline id;
    void (Lifelines::*use)();  // its own effect, after one has been spent
    bool liftsWrongAnswer;     // using it takes the wrong-answer overlay away
  };
  static const std::array<Row, kLifelineKinds.size()> kRows;

  /// What a lifeline button does on a touch-down (the design's skipA, removeA and hintA): at a
  /// count above 0 one is spent and used, at 0 the out-of-lifelines dialog opens instead.
  void press(const Row& row, engine::Phase p);
  void skip();
  void removeWrongAnswer();
  void showHint();
  /// Takes the wrong-answer overlay away and enables the answers left.
  void clearOverlay();
  /// "Skip, 4 left", "Hint, none left".
  static std::string spokenName(const Catalogue& texts, const LifelineKind& kind, int count);

  Game& game_;
  const QuestionEntry& entry_;
  QuestionView& view_;
  struct Shown {
    int countOnEntry = 0;
    engine::Ref<engine::ImageButton> button;
    engine::Ref<engine::Text> countLabel;
  };
  std::array<Shown, kLifelineKinds.size()> shown_;  // by lifeline
  bool used_ = false;
};

}  // namespace zorelle
