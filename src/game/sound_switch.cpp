/*
 * Toggling flips the audio's own muted state, then stores what the audio reports.
 */
#include "game/sound_switch.hpp"

namespace zorelle {

void SoundSwitch::load() {
  audio_.setMuted(muted_.load(boxes_));
}

void SoundSwitch::toggle() {
  if (!muted_.loaded()) load();
  audio_.setMuted(!audio_.muted());
  muted_.store(audio_.muted());
}

}  // namespace zorelle
