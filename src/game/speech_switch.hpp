#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/access/access.hpp"
#include "engine/access/announcer.hpp"
#include "engine/core/console.hpp"
#include "engine/storage/box.hpp"
#include "game/remembered_flag.hpp"

namespace zorelle {

/// The player's choice of speech on or off, kept between runs in a box of its own ("speech",
/// key "on": 1 for on), like the sound switch. While on, the backend speaks the game's
/// messages and the focused button, and the keyboard focus shows from the start.
class SpeechSwitch {
 public:
  /// on: what V says as it turns speech on, in the run's language.
  SpeechSwitch(engine::BoxStore& boxes, engine::Access& access, engine::Console& console,
               engine::Announcer& announcer, std::string on)
      : boxes_(boxes),
        access_(access),
        console_(console),
        announcer_(announcer),
        saysOn_(std::move(on)) {}

  /// The command line's choice for this and later runs (none: as kept), before load().
  void ask(std::optional<bool> on) { asked_ = on; }
  /// Opens the box and applies the choice.
  void load();
  /// Turns speech on or off (key V), and stores and saves the choice at once. Back on, where
  /// the game speaks itself, it says so ("Speech on"): a player who cannot see the screen
  /// hears that the key did something.
  void toggle();
  bool on() const { return on_; }

 private:
  void set(bool on);

  engine::BoxStore& boxes_;
  engine::Access& access_;
  engine::Console& console_;
  engine::Announcer& announcer_;
  std::string saysOn_;
  RememberedFlag kept_{"speech", "on", "the speech setting"};
  std::optional<bool> asked_;
  bool on_ = false;
};

}  // namespace zorelle
