#pragma once
#include <set>

#include "engine/backend/sdl/sdl_ptr.hpp"
#include "engine/runtime.hpp"

namespace engine::sdl {

/// The window's keys as the game sees them: SDL's key events handed to the engine's keys by
/// name, with the window's focus taken into account. A key held while the focus goes presses
/// nothing, and neither does a key whose key-down the window did not get (pressed in another
/// window): both act as a touch that slid off its button.
class Keyboard {
 public:
  /// What the window itself has to do for a key.
  enum class Request { none, toggleFullscreen };

  /// Takes a key or focus event as it leaves SDL's queue (the events still queued behind it
  /// are looked at: SDL queues a focus change's key-ups before the change itself).
  Request handle(const SDL_Event& e, Runtime& rt);

 private:
  void focusGained();
  /// Scancodes whose key-down went to the game's keys.
  std::set<SDL_Scancode> seen_;
  /// Scancodes held down when the window got the focus; their events are not the game's.
  std::set<SDL_Scancode> elsewhere_;
};

}  // namespace engine::sdl
