#include "game/speech_switch.hpp"

namespace zorelle {

void SpeechSwitch::load() {
  if (kept_.load(boxes_, asked_)) set(true);
}

void SpeechSwitch::toggle() {
  if (!kept_.loaded()) load();
  set(!on_);
  console_.trace(on_ ? "speech on" : "speech off");
  if (on_ && access_.speaks()) {
    // The key is a press of its own: V pressed on again later says so again. Where the game
    // does not speak itself (a page, read by the player's screen reader) it says nothing.
    announcer_.pressBegan();
    announcer_.say(saysOn_);
  }
  kept_.store(on_);
}

void SpeechSwitch::set(bool on) {
  on_ = on;
  access_.setSpeaking(on);
}

}  // namespace zorelle
