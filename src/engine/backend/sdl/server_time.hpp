#pragma once
#include <SDL.h>

#include <optional>

namespace engine::sdl {

/// What the window system itself says of an event that SDL also hands over as a message of its
/// own (SDL_SYSWMEVENT): when the window system stamped it, on its own clock (X's server time,
/// 32-bit milliseconds), and whether it is a press (the left button or a key going down).
struct ServerEvent {
  Uint32 time = 0;
  bool press = false;
};

/// The window system's stamp of such a message; none for one that carries no time, or for a
/// window system other than X. Kept apart from the rest of the backend: X's headers define
/// names (None, Status, KeyPress) that the game's own code uses.
std::optional<ServerEvent> serverEvent(const SDL_Event& e);

}  // namespace engine::sdl
