#pragma once
#include <array>
#include <cstddef>

#include "quiz/catalogue.hpp"
#include "quiz/game_state.hpp"

namespace zorelle {

/// The player's lifelines, in the order they are loaded, printed and shown.
enum class Lifeline { Skip, Remove, Hint };

/// One lifeline, as everything that knows of it reads it: the stock, the question screen's
/// buttons, the key table and the asset list. What using one does is the question screen's
/// (scenes/ques/lifelines.cpp).
struct LifelineKind {
  Lifeline id;
  const char* box;         ///< the box that keeps its count, and the key inside it
  const char* label;       ///< the count's name in the console lines and the `state` line
  int GameState::*count;   ///< where the game state holds it
  const char* button;      ///< its button's object name on the question screen
  Text spoken;             ///< the button's name for a screen reader, before its count
  const char* countLabel;  ///< the object name of the count beneath the button
  const char* art;         ///< the button's image
  const char* key;         ///< the key that presses the button (engine/input/keys.hpp)
};

/// Every lifeline, one row each, in the enum's order, which is also the buttons' order from
/// left to right.
inline constexpr std::array<LifelineKind, 3> kLifelineKinds{{
    {Lifeline::Skip, "skips", "Skips", &GameState::Skips, "skip", Text::SkipName, "skipNumberText",
     "skips.png", "s"},
    {Lifeline::Remove, "removes", "Removes", &GameState::Removes, "remove", Text::RemoveName,
     "removeNumberText", "removes.png", "r"},
    {Lifeline::Hint, "hints", "Hints", &GameState::Hints, "hint", Text::HintName, "hintNumberText",
     "hints.png", "h"},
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
