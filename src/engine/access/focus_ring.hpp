#pragma once
#include <memory>

#include "engine/access/access_tree.hpp"
#include "engine/display/stage.hpp"

namespace engine {

/// The keyboard focus drawn on the stage's marks: a dark frame with a light one inside it, so
/// it shows on every background.
class FocusRing {
 public:
  explicit FocusRing(Stage& stage);
  FocusRing(const FocusRing&) = delete;
  FocusRing& operator=(const FocusRing&) = delete;

  /// Draws the ring around this object's rectangle, or hides it (nullptr).
  void around(const AccessNode* at);

 private:
  std::shared_ptr<Group> ring_;
};

}  // namespace engine
