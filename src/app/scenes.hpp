#pragma once

namespace zorelle {

class Game;

/// Registers the 52 screens: start, ques1 to ques50 and next.
void registerScenes(Game& game);

}  // namespace zorelle
