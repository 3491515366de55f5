#pragma once
#include <string>

#include "engine/backend/sdl/sdl_ptr.hpp"

namespace engine::sdl {

/// The engine's plain name of a key (engine/input/keys.hpp), or "" for a key the engine has no
/// name for. Letters follow the keyboard's layout; digits are the top row by position (so they
/// need no Shift on any layout) or the keypad.
std::string keyName(const SDL_Keysym& k);

}  // namespace engine::sdl
