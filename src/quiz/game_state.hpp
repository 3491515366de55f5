#pragma once
#include <optional>

namespace zorelle {

/// The state every screen and dialog shares. The SceneDirector holds it and the LifelineStock
/// keeps its counts; it lives with the quiz, below both, so the quiz needs nothing of the app.
struct GameState {
  /// The question screen loaded last (1 to 50); absent until question 1 is first loaded.
  std::optional<int> level;
  int Skips = 5, Removes = 5, Hints = 5;
};

}  // namespace zorelle
