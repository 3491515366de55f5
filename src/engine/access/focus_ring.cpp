/*
 * Keeps one group on the stage's marks and rebuilds its two frames on each call.
 */
#include "engine/access/focus_ring.hpp"

#include "engine/display/objects.hpp"

namespace engine {

namespace {
constexpr double kGap = 6, kOuter = 8, kInner = 4;
constexpr Color kDark{0, 0, 0}, kLight{1, 1, 0};
}  // namespace

FocusRing::FocusRing(Stage& stage) : ring_(stage.marks().add<Group>()) {
  ring_->name = "focusRing";
  ring_->visible = false;
}

void FocusRing::around(const AccessNode* at) {
  ring_->clear();
  ring_->visible = at != nullptr;
  if (!at) return;
  const auto frame = [&](double gap, double thick, Color c) {
    addFrame(*ring_, at->cx, at->cy, at->w + 2 * (gap + thick), at->h + 2 * (gap + thick), thick,
             c);
  };
  // The light frame comes second to lie over the dark one: 8 to 12 units out, within the dark's 6
  // to 14.
  frame(kGap, kOuter, kDark);
  frame(kGap + (kOuter - kInner) / 2, kInner, kLight);
}

}  // namespace engine
