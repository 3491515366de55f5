#pragma once
#include <memory>

#include "engine/core/console.hpp"
#include "engine/storage/box.hpp"
#include "quiz/game_state.hpp"

namespace zorelle {

enum class Lifeline { Skip, Remove, Hint };

/// The player's three lifeline counts, each kept in a box of its own on the device. Every
/// change is stored and saved at once, in the handler that makes it.
class LifelineStock {
 public:
  static constexpr int kDefault = 5;

  LifelineStock(engine::BoxStore& boxes, engine::Console& console, GameState& state)
      : boxes_(boxes), console_(console), state_(state) {}

  /// Opens the boxes and sets the counts; a count never stored (or not one of ours) gets the
  /// default, which is stored at once. A box that cannot be read gets it for this run only:
  /// its file is never replaced.
  void load();
  /// Spends one; the caller checks the count is above 0.
  void spend(Lifeline l);
  /// All three back to 5.
  void refill();

  int count(Lifeline l) const;

 private:
  struct Slot {
    const char* name;  // box and key
    const char* label;
    int GameState::*count;
    std::shared_ptr<engine::Box> box;
  };
  Slot& slot(Lifeline l);
  void store(Slot& s, int value);

  engine::BoxStore& boxes_;
  engine::Console& console_;
  GameState& state_;
  // myData1, myData2, myData3
  Slot slots_[3] = {{"skips", "Skips", &GameState::Skips, nullptr},
                    {"removes", "Removes", &GameState::Removes, nullptr},
                    {"hints", "Hints", &GameState::Hints, nullptr}};
};

}  // namespace zorelle
