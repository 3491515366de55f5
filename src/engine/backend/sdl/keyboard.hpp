#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/backend/sdl/sdl_ptr.hpp"
#include "engine/runtime.hpp"

namespace engine::sdl {

/// The window's keys as the game sees them: SDL's key events handed to the engine's keys by
/// name, with the window's focus taken into account. A key presses only by a key-down and a
/// key-up that both come while the window has had the focus all along. A key held while the
/// focus goes presses nothing, and neither does a key pressed in another window: both act as a
/// touch that slid off its button. A key held as the focus arrives is reported by the system
/// as going down a moment later (its repeat now goes to the game's window), so a key-down in
/// the first kSettleMillis of the focus is taken as one held elsewhere; one in the kDoubtMillis
/// after that goes down in the game only once kRepeatGapMillis have passed without a repeat
/// of it (a key just pressed repeats only after the system's repeat delay; one held elsewhere
/// repeats already), so that nothing sounds for a key pressed in another window.
class Keyboard {
 public:
  /// What the window itself has to do for a key.
  enum class Request { none, toggleFullscreen };

  /// Takes a key or focus event as it leaves SDL's queue (the events still queued behind it
  /// are looked at: SDL queues a focus change's key-ups before the change itself). at: when
  /// the event happened on the run's clock, if known (a key-down is judged as of then).
  Request handle(const SDL_Event& e, Runtime& rt, std::optional<Millis> at = std::nullopt);

  /// How long after the focus arrives a key going down is still one held elsewhere: longer
  /// than a key's repeat takes to reach the window, shorter than a player takes to press a key
  /// after choosing the window.
  static constexpr Millis kSettleMillis = 250;
  /// How long after the focus arrives a key going down may still be one held elsewhere.
  static constexpr Millis kDoubtMillis = 1500;
  /// A repeat this soon after a key-down shows the key was repeating already.
  static constexpr Millis kRepeatGapMillis = 100;

 private:
  void focusGained();
  /// Scancodes whose key-down went to the game's keys.
  std::set<SDL_Scancode> seen_;
  /// Scancodes held down when the window got the focus; their events are not the game's.
  std::set<SDL_Scancode> elsewhere_;
  /// When the window last got the focus, on the game's clock.
  std::optional<Millis> focusSince_;
  /// Keys just gone down soon after the focus came, not yet handed to the game.
  struct Doubtful {
    std::string name;
    std::optional<Millis> at;  ///< when it went down
  };
  std::map<SDL_Scancode, Doubtful> doubtful_;
};

}  // namespace engine::sdl
