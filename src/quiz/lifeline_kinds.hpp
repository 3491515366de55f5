#pragma once
#include <array>
#include <cstddef>

#include "quiz/game_state.hpp"

namespace zorelle {

/// The player's lifelines, in the order they are loaded, printed and shown.
enum class Lifeline { Skip, Remove, Hint };

/// What the quiz keeps of one lifeline.
struct LifelineKind {
  Lifeline id;
  const char* box;        ///< the box that keeps its count, and the key inside it
  const char* label;      ///< the count's name in the console lines and the `state` line
  int GameState::*count;  ///< where the game state holds it
};

/// Every lifeline, one row each, in the enum's order.
inline constexpr std::array<LifelineKind, 3> kLifelineKinds{{
    {Lifeline::Skip, "skips", "Skips", &GameState::Skips},
    {Lifeline::Remove, "removes", "Removes", &GameState::Removes},
    {Lifeline::Hint, "hints", "Hints", &GameState::Hints},
}};

/// The row of a lifeline.
constexpr const LifelineKind& kindOf(Lifeline l) {
  return kLifelineKinds[static_cast<std::size_t>(l)];
}

static_assert(
    [] {
      for (std::size_t i = 0; i < kLifelineKinds.size(); ++i) {
        if (static_cast<std::size_t>(kLifelineKinds[i].id) != i) return false;
      }
      return true;
    }(),
    "kLifelineKinds lists the lifelines in the enum's order");

}  // namespace zorelle
