#include "game/speech_switch.hpp"

namespace zorelle {

namespace {
constexpr const char* kBox = "speech";
constexpr const char* kOn = "on";
}  // namespace

void SpeechSwitch::load() {
  box_ = boxes_.open(kBox, "the speech setting");
  if (asked_ && (box_->get(kOn) == 1) != *asked_) {
    box_->set(kOn, *asked_ ? 1 : 0);
    box_->save();
  }
  if (box_->get(kOn) == 1) set(true);
}

void SpeechSwitch::toggle() {
  if (!box_) load();
  set(!on_);
  console_.trace(on_ ? "speech on" : "speech off");
  box_->set(kOn, on_ ? 1 : 0);
  box_->save();
}

void SpeechSwitch::set(bool on) {
  on_ = on;
  access_.setSpeaking(on);
}

}  // namespace zorelle
