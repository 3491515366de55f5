#pragma once
#include "engine/display/node.hpp"

namespace zorelle {

/// One screen of the game. The director calls these steps; view is the screen's own group.
class Scene {
 public:
  virtual ~Scene() = default;
  /// On the screen's first entry after launch or after a discard.
  virtual void load() {}
  /// Builds what stays while the screen is cached.
  virtual void create(engine::Group& view) { (void)view; }
  /// Every visit, once the change that brings the screen on has finished.
  virtual void enter(engine::Group& view) { (void)view; }
  /// Every departure, as the change that takes the screen off begins.
  virtual void exit() {}
  /// Whether this visit holds what building the screen afresh would lose (a new shape of the
  /// screen then waits until it is left).
  virtual bool keepsLayout() const { return false; }
};

}  // namespace zorelle
