#pragma once
#include <array>

#include "engine/display/objects.hpp"
#include "engine/display/ref.hpp"

namespace zorelle {
class Game;
}

namespace zorelle::reward {

/// The answer buttons of a question screen, any of them possibly taken away.
using AnswerButtons = std::array<engine::Ref<engine::ImageButton>, 4>;

/// The out-of-lifelines dialog: an overlay above the question screen that offers to start
/// again with every lifeline refilled (Play) or to go back to the question (Cancel).
class Reward {
 public:
  explicit Reward(Game& game) : game_(game) {}

  /// Opens the dialog over the current screen and disables the given answers. At most one
  /// dialog is open at a time: asking again while one is open does nothing.
  void pay(const AnswerButtons& answers);
  bool isOpen() const { return static_cast<bool>(dialog_); }

  static constexpr const char* kMessage = "You are down to Zero!  Start Again?...";

 private:
  void buy(engine::Phase p);
  void cancel(engine::Phase p);
  /// Refills every lifeline and starts again from the title screen.
  void player();
  void close();

  Game& game_;
  engine::Ref<engine::Group> dialog_;
  // Weak handles: once the question screen is gone they are simply absent.
  AnswerButtons answers_;
};

}  // namespace zorelle::reward
