#pragma once
#include <string>

#include "engine/backend/sdl/sdl_ptr.hpp"

namespace engine::sdl {

/// The engine's plain name of a key (engine/input/keys.hpp), or "" for a key the engine has no
/// name for. Letters and the top row's digits go by their place on the keyboard (the US layout's
/// names), so they work on any layout and need no Shift; keypad digits and named keys by what
/// they are.
std::string keyName(const SDL_Keysym& k);

}  // namespace engine::sdl
