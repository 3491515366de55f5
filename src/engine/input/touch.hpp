#pragma once
#include <functional>

#include "engine/display/ref.hpp"
#include "engine/display/stage.hpp"

namespace engine {

/// Turns pointer presses into button touches. A press goes to the topmost enabled button under
/// it, which claims the touch: it alone gets the moves and the release, and the release counts
/// (Ended) only over the button; elsewhere it arrives as Cancelled.
class TouchInput {
 public:
  explicit TouchInput(Stage& stage) : stage_(stage) {}

  void down(double x, double y);
  void move(double x, double y);
  void up(double x, double y);

  /// While this answers true (a change of screen is running), presses are ignored.
  std::function<bool()> blocked;
  /// Called after every handler has returned.
  std::function<void()> settle;

 private:
  void deliver(const std::shared_ptr<ImageButton>& b, Phase p);
  Stage& stage_;
  Ref<ImageButton> claimed_;
};

}  // namespace engine
