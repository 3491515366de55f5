#pragma once
#include "engine/display/objects.hpp"
#include "engine/display/ref.hpp"

namespace zorelle {

class Game;

/// The thank-you dialog after question 50: either answer starts the quiz again at question 1,
/// Yes after asking for an advert. It lives with the celebration screen, not beside the
/// out-of-lifelines dialog in dialogs/, because only that screen opens it and nothing below
/// needs to: the question screen reaches the other dialog through game/out_of_lifelines.hpp,
/// so that one must stand apart from every screen.
class FinalDialog {
 public:
  explicit FinalDialog(Game& game) : game_(game) {}

  void open();
  bool isOpen() const { return static_cast<bool>(dialog_); }

 private:
  void onYes();  // `video_play` in the design
  void onNo();   // `video_cancel` in the design
  void close();
  /// Starts the quiz again at question 1, without the title screen.
  void restartAtQuestionOne();

  Game& game_;
  engine::Ref<engine::Group> dialog_;  // dialogs::kFinal
};

}  // namespace zorelle
