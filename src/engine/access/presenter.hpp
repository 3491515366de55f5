#pragma once
#include <string_view>

#include "engine/access/access_tree.hpp"

namespace engine {

/// How a backend gives the game to assistive technology: the access tree whenever it
/// changes, the game's spoken messages, and (on a backend whose engine keeps the keyboard
/// focus) each button the focus lands on. No screen knows how these are presented.
class AccessPresenter {
 public:
  virtual ~AccessPresenter() = default;
  /// The tree changed (what is shown, a name, a state or a place).
  virtual void show(const AccessTree& tree) = 0;
  /// One message of the game's; the messages of one press come one after another, never the
  /// same twice.
  virtual void say(std::string_view message) = 0;
  /// The name of a screen or dialog that has just opened. A backend that moves the reader's
  /// focus onto the screen's heading or the dialog lets that focus say it; by default it is
  /// said as any message is.
  virtual void opened(std::string_view message) { say(message); }
  /// A new press began: what was said before belongs to an earlier press.
  virtual void pressBegan() {}
  /// The engine's keyboard focus landed on a button: moved there by a key (byKey), or placed
  /// on the first button of a new screen or dialog.
  virtual void focused(const AccessNode& button, bool byKey) = 0;
  /// The language of every name and message from now on ("fr"): so that a reader or a speech
  /// server picks a voice that speaks it. Told once, before the first screen.
  virtual void setLanguage(std::string_view /*code*/) {}
  /// The player turned speech on or off (for a backend that speaks itself).
  virtual void speaking(bool /*on*/) {}
  /// Whether the backend speaks itself (else a screen reader of the player's does).
  virtual bool speaks() const { return false; }
  /// Whether show() reads where the texts are (their rectangles, and the dialogs' and groups'
  /// that hold them). A presenter that only speaks says no, and then no text is measured for
  /// the tree until someone asks Access::tree().
  virtual bool readsPlaces() const { return true; }
};

/// The player's display preferences as the backend knows them (the system's or the command
/// line's), read by the game where it picks colours and motion.
struct AccessPrefs {
  bool moreContrast = false;   ///< high-contrast colours
  bool reducedMotion = false;  ///< things appear in place instead of flying, turning or growing
};

}  // namespace engine
