#pragma once
#include <string_view>

#include "engine/input/keys.hpp"

namespace zorelle {

class Game;

/// What a key does on the screen shown now: which button it presses (as a touch would), or
/// the game's own commands (M mutes, Esc quits outside the out-of-lifelines dialog).
engine::KeyAction keyAction(Game& game, std::string_view key);

}  // namespace zorelle
