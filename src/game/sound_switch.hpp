#pragma once
#include <memory>

#include "engine/audio/audio.hpp"
#include "engine/storage/box.hpp"
#include "game/remembered_flag.hpp"

namespace zorelle {

/// The player's choice of sound on or off, kept between runs in a box of its own ("sound",
/// key "muted": 1 for off). Anything else stored there means sound on.
class SoundSwitch {
 public:
  SoundSwitch(engine::BoxStore& boxes, engine::Audio& audio) : boxes_(boxes), audio_(audio) {}

  /// Opens the box and applies the remembered choice.
  void load();
  /// Mutes or unmutes every channel, and stores and saves the choice at once.
  void toggle();

 private:
  engine::BoxStore& boxes_;
  engine::Audio& audio_;
  RememberedFlag muted_{"sound", "muted", "the sound setting"};
};

}  // namespace zorelle
