/*
 * Turns key-down and key-up events into button presses or commands. held_ keeps the keys that are
 * down, which filters out repeats, while pressing_ names the key whose press the touch input
 * accepted. Both are set in down; up ends the press only for that key, and cancel ends it
 * whichever key holds it.
 */
#include "engine/input/keys.hpp"

namespace engine {

bool isKeyName(std::string_view n) {
  if (n.size() == 1) return (n[0] >= 'a' && n[0] <= 'z') || (n[0] >= '0' && n[0] <= '9');
  if (n == "enter" || n == "space" || n == "escape" || n == "tab" || n == "shift+tab") return true;
  if (n.size() == 2) return n[0] == 'f' && n[1] >= '1' && n[1] <= '9';
  return n == "f10" || n == "f11" || n == "f12";
}

std::shared_ptr<ImageButton> findButton(const Group& within, std::string_view name) {
  if (!within.visible) return nullptr;
  const auto& kids = within.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    const auto& n = *it;
    if (n->kind() == NodeKind::Group) {
      // A group without a match does not end the search; the siblings below it are tried next.
      if (auto b = findButton(static_cast<const Group&>(*n), name)) return b;
    } else if (n->kind() == NodeKind::Button && n->visible && n->name == name) {
      return std::static_pointer_cast<ImageButton>(n);
    }
  }
  return nullptr;
}

void KeyInput::down(std::string_view key, std::optional<Millis> at) {
  if (!held_.emplace(key).second) return;  // a repeat from a key held down
  if (!lookup) return;
  const KeyAction a = lookup(key);
  if (a.button) {
    // A refused press leaves pressing_ alone, so this key's later up releases nothing.
    if (touch_.press(a.button, at)) pressing_ = key;
  } else if (a.command) {
    a.command();
    if (touch_.settle) touch_.settle();
  }
}

void KeyInput::up(std::string_view key) {
  auto it = held_.find(key);
  if (it == held_.end()) return;
  held_.erase(it);
  if (key != pressing_) return;
  pressing_.clear();
  touch_.release();
}

void KeyInput::cancel() {
  held_.clear();
  if (pressing_.empty()) return;
  pressing_.clear();
  touch_.release(true);
}

}  // namespace engine
