#pragma once
#include <functional>

#include "engine/display/objects.hpp"
#include "engine/display/ref.hpp"
#include "quiz/question_bank.hpp"

namespace zorelle {

class Game;
struct QuestionView;

/// The skip, remove and hint buttons of a question screen with their counts beneath them.
class Lifelines {
 public:
  Lifelines(Game& game, const QuestionEntry& entry, QuestionView& view)
      : game_(game), entry_(entry), view_(view) {}

  /// Adds the three buttons and labels with the counts as they are on entry.
  void build(engine::Group& view);
  /// Brings the buttons still offered and the three labels above the wrong-answer overlay.
  void raise();

 private:
  /// What every lifeline does on a touch-down: at a count above 0 it is used, at 0 the
  /// out-of-lifelines dialog opens instead.
  void press(engine::Phase p, int count, const std::function<void()>& use);
  void skipA(engine::Phase p);
  void removeA(engine::Phase p);
  void hintA(engine::Phase p);
  /// Opens the out-of-lifelines dialog.
  void pay();
  /// Takes the wrong-answer overlay away and enables the answers left.
  void clearOverlay();
  /// A press while the out-of-lifelines dialog is open does nothing at all.
  bool dialogOpen() const;

  Game& game_;
  const QuestionEntry& entry_;
  QuestionView& view_;
  int skips_ = 0, removes_ = 0, hints_ = 0;  // the counts on entry
  engine::Ref<engine::ImageButton> skip, remove, hint;
  engine::Ref<engine::Text> skipNumberText, removeNumberText, hintNumberText;
};

}  // namespace zorelle
