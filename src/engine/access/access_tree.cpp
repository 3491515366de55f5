/*
 * Flattens the stage into a list of the objects that carry a semantic role. One Collector walks
 * the visible layers, screens before overlays; an object with a role becomes an entry that names
 * its parent by index, and one without a role just passes its children through. Boxes are kept in
 * content units, widened as members arrive, and turned into pixel rectangles by the viewport.
 * Access compares the result with its last tree to see whether anything changed.
 */
#include "engine/access/access_tree.hpp"

#include <algorithm>

namespace engine {

bool AccessNode::operator==(const AccessNode& o) const {
  // Compares ownership without locking, so expired handles still compare correctly, and the empty
  // handles of two label groups count as equal.
  const bool sameNode = !node.owner_before(o.node) && !o.node.owner_before(node);
  return role == o.role && name == o.name && description == o.description && enabled == o.enabled &&
         chosen == o.chosen && key == o.key && cx == o.cx && cy == o.cy && w == o.w && h == o.h &&
         rect.left == o.rect.left && rect.top == o.rect.top && rect.right == o.rect.right &&
         rect.bottom == o.rect.bottom && parent == o.parent && layer == o.layer && sameNode;
}

namespace {

// Entries are only ever appended, a parent before its members, so indices stay good during the
// walk and a parent's index is lower than its members'.
class Collector {
 public:
  Collector(Stage& stage, const Viewport& vp, AccessPlaces places)
      : stage_(stage), vp_(vp), places_(places) {}

  void walk(const std::shared_ptr<Node>& n, const Node* layer, const std::string& prefix,
            int parent, double alpha) {
    if (!n->visible) return;
    // Opacity multiplies down the tree: a fully transparent group hides its whole branch, whatever
    // its children's own alpha.
    const double a = alpha * n->alpha;
    if (a <= 0) return;
    int inside = parent;
    if (n->semantics.role != Role::None) inside = add(*n, layer, prefix, parent);
    if (n->kind() != NodeKind::Group) return;
    for (const auto& c : static_cast<const Group&>(*n).children())
      walk(c, layer, prefix, inside, a);
  }

  AccessTree tree;

 private:
  int add(Node& n, const Node* layer, const std::string& prefix, int parent) {
    if (!n.semantics.group.empty()) parent = groupFor(n.semantics.group, layer, prefix, parent);
    AccessNode a;
    a.role = n.semantics.role;
    a.name = n.semantics.name;
    a.description = n.semantics.description;
    a.chosen = n.semantics.chosen;
    if (n.kind() == NodeKind::Button) a.enabled = static_cast<const ImageButton&>(n).enabled;
    a.key = prefix + n.name;
    a.cx = n.worldX();
    a.cy = n.worldY();
    if (n.kind() == NodeKind::Group) {
      // A dialog covers what it draws (its panel), so that its box is the one on screen.
      a.w = a.h = 0;
      // Starts from an empty box at the group's own position, which stays if nothing drawn is
      // found.
      coverDrawn(static_cast<const Group&>(n), a);
    } else {
      const auto e = extent(n);
      a.w = e.w;
      a.h = e.h;
    }
    a.rect = vp_.pixelRect(a.cx, a.cy, a.w, a.h);
    a.parent = parent;
    a.layer = layer;
    a.node = n.shared_from_this();
    tree.push_back(std::move(a));
    const int index = static_cast<int>(tree.size()) - 1;
    // Groups skip this: their members climb the whole chain of parents themselves. grow() appends
    // nothing, so the reference to the last entry holds.
    if (n.kind() != NodeKind::Group) grow(parent, tree.back());
    return index;
  }

  /// The group made from a label within this parent, added where its first member is.
  int groupFor(const std::string& label, const Node* layer, const std::string& prefix, int parent) {
    const std::string key = prefix + "group:" + label;
    for (int i = static_cast<int>(tree.size()) - 1; i >= 0; --i) {
      // The parent must match too, as the same label under two parents gives the same key but two
      // groups.
      if (tree[i].key == key && tree[i].parent == parent) return i;
    }
    AccessNode g;
    g.role = Role::Group;
    g.name = label;
    g.key = key;
    g.parent = parent;
    g.layer = layer;
    tree.push_back(std::move(g));
    return static_cast<int>(tree.size()) - 1;
  }

  /// Makes every enclosing group or dialog cover a member's rectangle.
  void grow(int parent, const AccessNode& member) {
    for (int i = parent; i >= 0; i = tree[i].parent) {
      include(tree[i], member.cx, member.cy, member.w, member.h);
      tree[i].rect = vp_.pixelRect(tree[i].cx, tree[i].cy, tree[i].w, tree[i].h);
    }
  }

  /// Makes g cover every visible object drawn within group.
  void coverDrawn(const Group& group, AccessNode& g) {
    for (const auto& c : group.children()) {
      // The object's own alpha is enough here, since walk() has already found everything above the
      // group visible.
      if (!c->visible || c->alpha <= 0) continue;
      if (c->kind() == NodeKind::Group) {
        coverDrawn(static_cast<const Group&>(*c), g);
        continue;
      }
      const auto e = extent(*c);
      // A box without size would still stretch the cover to its centre point.
      if (e.w > 0 && e.h > 0) include(g, c->worldX(), c->worldY(), e.w, e.h);
    }
  }

  /// An object's size as drawn; measuring a text costs a font's shaping, so it waits when asked.
  Stage::Extent extent(const Node& n) {
    const bool text = n.kind() == NodeKind::Text || n.kind() == NodeKind::TextBox;
    if (text && places_ == AccessPlaces::NoTexts) return {0, 0};
    return stage_.extent(n);
  }

  /// Widens g's box (centre and size, content units) to take in another one.
  static void include(AccessNode& g, double cx, double cy, double w, double h) {
    // A size of 0 by 0 means nothing is covered yet, so the first box replaces the centre instead
    // of being joined to it.
    if (g.w == 0 && g.h == 0) {
      g.cx = cx;
      g.cy = cy;
      g.w = w;
      g.h = h;
      return;
    }
    // For example, centre 100 with width 40 (80 to 120) joined with centre 150 and width 20 (140
    // to 160) gives 80 to 160: centre 120, width 80.
    const double l = std::min(g.cx - g.w / 2, cx - w / 2);
    const double t = std::min(g.cy - g.h / 2, cy - h / 2);
    const double r = std::max(g.cx + g.w / 2, cx + w / 2);
    const double b = std::max(g.cy + g.h / 2, cy + h / 2);
    g.cx = (l + r) / 2;
    g.cy = (t + b) / 2;
    g.w = r - l;
    g.h = b - t;
  }

  Stage& stage_;
  const Viewport& vp_;
  AccessPlaces places_;
};

}  // namespace

AccessTree collectAccessTree(Stage& stage, const Viewport& vp, AccessPlaces places) {
  Collector c(stage, vp, places);
  // Overlays come last because Access searches the tree from its end for the topmost dialog or
  // screen.
  for (auto* top : {&stage.screens(), &stage.overlays()}) {
    if (!top->visible) continue;
    for (const auto& layer : top->children())
      c.walk(layer, layer.get(), layer->name + "/", -1, top->alpha);
  }
  // A member of a local object is not moved implicitly on return; without std::move the tree would
  // be copied.
  return std::move(c.tree);
}

}  // namespace engine
