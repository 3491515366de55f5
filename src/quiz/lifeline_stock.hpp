#pragma once
#include <array>
#include <memory>
#include <optional>

#include "engine/core/console.hpp"
#include "engine/storage/box.hpp"
#include "quiz/game_state.hpp"
#include "quiz/lifeline_kinds.hpp"

namespace zorelle {

/// The player's lifeline counts, each kept in a box of its own on the device. Every change is
/// stored and saved at once, in the handler that makes it, from what the box holds at that
/// moment: another game on the same boxes may have spent from them since.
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
  /// Spends one if the box still holds any; false at 0, where nothing is spent (the caller
  /// offers the out-of-lifelines dialog instead).
  bool spend(Lifeline l);
  /// Every count back to the default.
  void refill();
  /// Takes up what another game has stored since (the counts shown on a new question).
  void refresh();

  int count(Lifeline l) const;

 private:
  void store(const LifelineKind& kind, int value);
  /// The count the kind's box holds, or nothing if it holds none of ours.
  std::optional<int> stored(const LifelineKind& kind) const;
  /// After a reread of the box: a count another game stored since this one last saw the box
  /// wins over the one in memory.
  void takeUp(const LifelineKind& kind);

  engine::BoxStore& store_;
  engine::Console& console_;
  GameState& state_;
  std::array<std::shared_ptr<engine::Box>, kLifelineKinds.size()> boxes_;  // by lifeline
  /// What this game last read from or wrote to each box, by lifeline.
  std::array<std::optional<int>, kLifelineKinds.size()> seen_;
};

}  // namespace zorelle
