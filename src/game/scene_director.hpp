#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime.hpp"
#include "game/scene.hpp"
#include "quiz/game_state.hpp"

namespace zorelle {

enum class Effect { None, Fade };

/// Knows the screens by name, carries out changes between them, caches built screens and
/// discards them on request.
class SceneDirector {
 public:
  using Factory = std::function<std::unique_ptr<Scene>()>;

  explicit SceneDirector(engine::Runtime& rt) : rt_(rt) {}

  void add(const std::string& name, Factory make);

  /// Asks for a change; it is carried out once the running handler has returned. A request
  /// made while a change is still running is dropped. A name never added throws
  /// std::logic_error.
  void goTo(const std::string& name, Effect effect = Effect::None, engine::Millis ms = 0);
  /// Makes a screen not loaded: its next entry builds it from scratch. Its objects are
  /// released at once, or, if a change still shows them, when that change ends.
  void discard(const std::string& name);

  /// Carries out a requested change. The engine calls it after every handler.
  void settle();

  /// The current screen again, built from scratch (without an effect).
  void rebuildCurrent() { goTo(current_, Effect::None); }

  /// Called as each change begins, after the old screen's exit() and before the new one is
  /// looked up or built.
  std::function<void()> beforeBuild;
  /// Called when the new screen first shows: at once, or halfway through a fade.
  std::function<void()> onShown;
  /// Called when a change has finished, after the new screen's enter().
  std::function<void()> afterChange;

  bool loaded(const std::string& name) const;
  /// The names of every screen added.
  std::vector<std::string> names() const;
  bool changing() const { return changing_; }
  const std::string& current() const { return current_; }
  /// Whether the current screen holds what building it afresh would lose.
  bool currentKeepsLayout() const;
  /// The current screen's group, if any.
  engine::Group* currentView() const;

  /// A screen whose objects are on the display right now, and its part in the moment.
  struct Shown {
    std::string name;
    const engine::Group* view;
    const char* part;  ///< "current", or during a change "leaving" or "entering"
  };
  /// The screens drawn at this instant, bottom to top: the current one, or during a fade the
  /// one fading out and then the one fading in (a screen discarded meanwhile included).
  std::vector<Shown> shown() const;
  /// How many times each screen has been created (load-time setup and creation).
  int creations(const std::string& name) const;

  GameState state;

 private:
  struct Entry {
    Factory make;
    std::unique_ptr<Scene> scene;
    std::shared_ptr<engine::Group> view;
    int creations = 0;
  };
  struct Request {
    std::string name;
    Effect effect;
    engine::Millis ms;
  };
  struct Released {
    std::unique_ptr<Scene> scene;
    std::shared_ptr<engine::Group> view;
  };
  void carryOut(const Request& r);
  void finish(const std::string& from, const std::string& to);
  void release(Released r);

  engine::Runtime& rt_;
  std::map<std::string, Entry> scenes_;
  std::optional<Request> pending_;
  std::string current_;
  std::string target_;  // of the change under way
  bool changing_ = false;
  std::vector<Released> doomed_;  // discarded while a change still shows them
};

}  // namespace zorelle
