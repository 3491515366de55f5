#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/display/objects.hpp"
#include "engine/input/touch.hpp"

namespace engine {

/// Keys go by plain names, the same on every backend: "a" to "z", "0" to "9", "enter",
/// "space", "escape", "tab", "shift+tab" and "f1" to "f12". Whether a name is one of them.
bool isKeyName(std::string_view name);

/// What a key does when it goes down: press a button exactly as a touch would (touch-down now,
/// release when the key comes up), or run a command once. Neither: the key does nothing.
struct KeyAction {
  std::shared_ptr<ImageButton> button;
  std::function<void()> command;
};

/// The topmost shown button of this name inside a group, or none.
std::shared_ptr<ImageButton> findButton(const Group& within, std::string_view name);

/// Turns key presses into button presses through the touch path, so that every rule of a
/// touch holds for a key: blocked during a change of screen, nothing for a disabled, hidden
/// or absent button, one press at a time. A key held down repeats nothing.
class KeyInput {
 public:
  explicit KeyInput(TouchInput& touch) : touch_(touch) {}

  /// The game's key table, asked at every key-down so that it sees the screen as it is then.
  std::function<KeyAction(std::string_view key)> lookup;

  /// at: when the key really went down, as TouchInput takes it (none: now).
  void down(std::string_view key, std::optional<Millis> at = std::nullopt);
  void up(std::string_view key);
  /// Forgets every key held down (the window lost the keyboard): a button held by a key gets a
  /// Cancelled release, as a touch that slid off it would, and the keys' later ups do nothing.
  void cancel();

 private:
  TouchInput& touch_;
  std::set<std::string, std::less<>> held_;
  std::string pressing_;  // the key whose button press is held, if any
};

}  // namespace engine
