#pragma once
#include <array>
#include <memory>

#include "engine/core/console.hpp"
#include "engine/storage/box.hpp"
#include "quiz/game_state.hpp"
#include "quiz/lifeline_kinds.hpp"

namespace zorelle {

/// The player's lifeline counts, each kept in a box of its own on the device. Every change is
/// stored and saved at once, in the handler that makes it.
class LifelineStock {
 public:
  /// What every count starts at, and what a refill brings it back to.
  static constexpr int kDefault = 5;

  LifelineStock(engine::BoxStore& boxes, engine::Console& console, GameState& state)
      : store_(boxes), console_(console), state_(state) {}

  /// Opens the boxes and sets the counts; a count never stored (or not one of ours) gets the
  /// default, which is stored at once. A box that cannot be read gets it for this run only:
  /// its file is never replaced.
  void load();
  /// Spends one; at 0 it does nothing (the caller offers the out-of-lifelines dialog instead).
  void spend(Lifeline l);
  /// Every count back to the default.
  void refill();

  int count(Lifeline l) const;

 private:
  void store(const LifelineKind& kind, int value);

  engine::BoxStore& store_;
  engine::Console& console_;
  GameState& state_;
  std::array<std::shared_ptr<engine::Box>, kLifelineKinds.size()> boxes_;  // by lifeline
};

}  // namespace zorelle
