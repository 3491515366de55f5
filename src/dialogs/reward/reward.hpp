#pragma once
#include "engine/display/objects.hpp"
#include "engine/display/ref.hpp"
#include "game/out_of_lifelines.hpp"

namespace zorelle {
class Game;
}

namespace zorelle::reward {

/// The out-of-lifelines dialog: an overlay above the question screen that offers to start
/// again with every lifeline refilled (Play) or to go back to the question (Cancel).
class Reward : public OutOfLifelines {
 public:
  explicit Reward(Game& game) : game_(game) {}

  /// Opens the dialog (`pay` in the design's words).
  void open(const AnswerButtons& answers) override;
  bool isOpen() const override { return static_cast<bool>(dialog_); }

 private:
  void onPlay(engine::Phase p);  // `buy` in the design
  void onCancel(engine::Phase p);
  /// Refills every lifeline and starts again from the title screen (`player` in the design).
  void restartFromTitle();
  /// Takes the dialog away and gives the answers back.
  void close();

  Game& game_;
  engine::Ref<engine::Group> dialog_;
  // Weak handles: once the question screen is gone they are simply absent.
  AnswerButtons answers_;
};

}  // namespace zorelle::reward
