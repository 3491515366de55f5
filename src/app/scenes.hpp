#pragma once

namespace zorelle {

class Game;

/// Gives the game what lies above its framework: the 52 screens (start, ques1 to ques50 and
/// next) and the out-of-lifelines dialog.
void furnish(Game& game);

}  // namespace zorelle
