#include "game/sound_switch.hpp"

namespace zorelle {

namespace {
constexpr const char* kBox = "sound";
constexpr const char* kMuted = "muted";
}  // namespace

void SoundSwitch::load() {
  box_ = boxes_.open(kBox, "the sound setting");
  audio_.setMuted(box_->get(kMuted) == 1);
}

void SoundSwitch::toggle() {
  if (!box_) load();
  audio_.setMuted(!audio_.muted());
  box_->set(kMuted, audio_.muted() ? 1 : 0);
  box_->save();
}

}  // namespace zorelle
