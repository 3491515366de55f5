/*
 * Builds the layered root of the display and answers which button lies under a point, how large an
 * object is and what to draw. Hit testing walks children from last to first and drawing from first
 * to last, so of two overlapping buttons the one drawn later is found first. Measurements are
 * cached inside the text objects: measure refills them when font, size, text or box width differs,
 * and extent, lines and the drawing of text boxes go through it.
 */
#include "engine/display/stage.hpp"

#include <cmath>

namespace engine {

Stage::Stage(double width, double height, TextMetrics& metrics)
    : width_(width), height_(height), metrics_(metrics), root_(std::make_shared<Group>()) {
  // The order of these adds is the drawing order: screens at the bottom, then overlays, then
  // marks.
  screens_ = root_->add<Group>();
  screens_->name = "screens";
  overlays_ = root_->add<Group>();
  overlays_->name = "overlays";
  marks_ = root_->add<Group>();
  marks_->name = "marks";
}

namespace {

// Searches depth first from the top child down. A button that is disabled, has no handler or is
// missed by the point gives null, so the search goes on to whatever lies beneath it. Opacity plays
// no part.
std::shared_ptr<ImageButton> hit(const std::shared_ptr<Node>& n, double x, double y) {
  if (!n->visible) return nullptr;
  if (n->kind() == NodeKind::Group) {
    const auto& kids = static_cast<Group&>(*n).children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      if (auto b = hit(*it, x, y)) return b;
    }
    return nullptr;
  }
  if (n->kind() != NodeKind::Button) return nullptr;
  auto b = std::static_pointer_cast<ImageButton>(n);
  return b->enabled && b->onTouch && b->contains(x, y) ? b : nullptr;
}

}  // namespace

std::shared_ptr<ImageButton> Stage::buttonAt(double x, double y) const {
  if (auto b = hit(overlays_, x, y)) return b;
  return hit(screens_, x, y);
}

const TextMeasure& Stage::measure(const Text& t) {
  auto& m = t.measured_;
  // A one-line text has no box, so 0 stands in for its width; a fresh cache holds -1 there, which
  // makes the first call measure.
  if (!m.holds(t.font, t.size, t.text, 0)) {
    m = TextMeasure{};
    m.font = t.font;
    m.text = t.text;
    m.size = t.size;
    m.boxWidth = 0;
    m.width = metrics_.width(t.font, t.size, t.text);
    m.lineHeight = metrics_.lineHeight(t.font, t.size);
  }
  return m;
}

const TextMeasure& Stage::measure(const TextBox& box) {
  auto& m = box.measured_;
  if (!m.holds(box.font, box.size, box.text, box.width)) {
    m = TextMeasure{};
    m.font = box.font;
    m.text = box.text;
    m.size = box.size;
    m.boxWidth = box.width;
    m.lines = wrapText(metrics_, box.font, box.size, box.text, box.width);
    m.lineHeight = metrics_.lineHeight(box.font, box.size);
  }
  return m;
}

std::vector<std::string> Stage::lines(const TextBox& box) {
  return measure(box).lines;
}

Stage::Extent Stage::extent(const Node& n) {
  // A mirrored object has a negative scale, but its extent stays positive.
  const double sx = std::abs(n.xScale()), sy = std::abs(n.yScale());
  switch (n.kind()) {
    case NodeKind::Image:
    case NodeKind::Button: {
      auto& i = static_cast<const Image&>(n);
      return {i.width * sx, i.height * sy};
    }
    case NodeKind::Rect: {
      auto& r = static_cast<const RoundedRect&>(n);
      return {r.width * sx, r.height * sy};
    }
    case NodeKind::Text: {
      const auto& m = measure(static_cast<const Text&>(n));
      return {m.width * sx, m.lineHeight * sy};
    }
    case NodeKind::TextBox: {
      auto& t = static_cast<const TextBox&>(n);
      const auto& m = measure(t);
      // The width is the box's own, not that of its longest line; three lines of height 20 at a
      // vertical scale of 2 give 120.
      return {t.width * sx, static_cast<double>(m.lines.size()) * m.lineHeight * sy};
    }
    case NodeKind::Group:
      break;
  }
  return {0, 0};
}

DrawList Stage::drawList() {
  DrawList out;
  collect(*root_, 0, 0, 1, out);
  return out;
}

void Stage::collect(const Node& n, double ox, double oy, double alpha, DrawList& out) {
  if (!n.visible) return;
  const double a = alpha * n.alpha;
  // Opacity multiplies downwards, so a group at 0 would leave everything inside it at 0 too; the
  // whole branch is skipped.
  if (a <= 0) return;
  // Children receive the group's position and opacity but not its scale.
  const double cx = ox + n.x, cy = oy + n.y;
  DrawCommand c;
  c.cx = cx;
  c.cy = cy;
  c.alpha = a;
  switch (n.kind()) {
    case NodeKind::Group:
      for (const auto& child : static_cast<const Group&>(n).children())
        collect(*child, cx, cy, a, out);
      return;
    case NodeKind::Image:
    case NodeKind::Button: {
      auto& i = static_cast<const Image&>(n);
      c.kind = DrawCommand::Kind::Image;
      // The sign is kept, because a negative size tells the backend to mirror the image.
      c.w = i.width * n.xScale();
      c.h = i.height * n.yScale();
      c.source = i.file;
      if (i.tint) {
        c.tinted = true;
        c.color = *i.tint;
      }
      break;
    }
    case NodeKind::Rect: {
      auto& r = static_cast<const RoundedRect&>(n);
      c.kind = DrawCommand::Kind::Rect;
      c.w = r.width * std::abs(n.xScale());
      c.h = r.height * std::abs(n.yScale());
      c.size = r.radius;
      c.color = r.fill;
      break;
    }
    case NodeKind::Text: {
      auto& t = static_cast<const Text&>(n);
      c.kind = DrawCommand::Kind::Text;
      c.source = t.text;
      c.font = t.font;
      c.size = t.size * std::abs(n.yScale());
      c.color = t.color;
      break;
    }
    case NodeKind::TextBox: {
      auto& t = static_cast<const TextBox&>(n);
      // Wrapping uses the unscaled size and width, so scaling a box does not move its line breaks;
      // only the drawn font size and line height follow the scale.
      const auto& ls = measure(t).lines;
      const double size = t.size * std::abs(n.yScale());
      const double lh = metrics_.lineHeight(t.font, size);
      // Centres the block on cy: three lines of height 20 around 100 start at 70, with line
      // centres at 80, 100 and 120.
      double top = cy - lh * static_cast<double>(ls.size()) / 2;
      for (const auto& line : ls) {
        DrawCommand l = c;
        l.kind = DrawCommand::Kind::Text;
        l.cy = top + lh / 2;
        l.source = line;
        l.font = t.font;
        l.size = size;
        l.color = t.color;
        out.push_back(std::move(l));
        top += lh;
      }
      // Each line has already been pushed as its own command, so the shared one must not be added
      // as well.
      return;
    }
  }
  out.push_back(std::move(c));
}

}  // namespace engine
