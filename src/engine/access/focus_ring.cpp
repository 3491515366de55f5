/*
 * Redraws the focus frame from nothing on each call, as two sets of four bars in a group on the
 * stage's marks. The tree collector walks only screens and overlays, so the ring adds no entry to
 * the access tree.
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
    const double w = at->w + 2 * (gap + thick), h = at->h + 2 * (gap + thick);
    const double bars[4][4] = {{at->cx, at->cy - h / 2 + thick / 2, w, thick},
                               {at->cx, at->cy + h / 2 - thick / 2, w, thick},
                               {at->cx - w / 2 + thick / 2, at->cy, thick, h},
                               {at->cx + w / 2 - thick / 2, at->cy, thick, h}};
    for (const auto& b : bars) {
      auto r = ring_->add<RoundedRect>(b[2], b[3], 0, c);
      r->x = b[0];
      r->y = b[1];
    }
  };
  // Around a box 100 wide the dark frame is 128 wide and lies 6 to 14 units out; the light one is
  // 124 wide, 8 to 12 out, centred on the dark.
  frame(kGap, kOuter, kDark);
  frame(kGap + (kOuter - kInner) / 2, kInner, kLight);
}

}  // namespace engine
