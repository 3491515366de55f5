/*
 * Keeps the display tree consistent while nodes are attached, reordered and taken off. A group's
 * list shares ownership of its children and each child holds a plain pointer back, so the two
 * sides are changed together here. Node's public calls pass to private Group methods, which search
 * the list for the node. World position, opacity and visibility are not stored but worked out by
 * walking up the parents.
 */
#include "engine/display/node.hpp"

#include <algorithm>

namespace engine {

const char* kindName(NodeKind k) {
  switch (k) {
    case NodeKind::Group:
      return "group";
    case NodeKind::Image:
      return "image";
    case NodeKind::Text:
      return "text";
    case NodeKind::TextBox:
      return "textbox";
    case NodeKind::Rect:
      return "rect";
    case NodeKind::Button:
      return "button";
  }
  return "?";
}

void Node::removeSelf() {
  if (removed_) return;
  markRemoved();
  if (parent_) parent_->detach(this);
}

void Node::markRemoved() {
  removed_ = true;
  if (kind_ == NodeKind::Group) {
    for (auto& c : static_cast<Group*>(this)->children_) c->markRemoved();
  }
}

void Node::toFront() {
  if (parent_) parent_->raise(this);
}

void Node::placeAbove(const Node& below) {
  if (parent_ && below.parent_ == parent_) parent_->moveAbove(this, &below);
}

double Node::worldX() const {
  // Only offsets add up: a group at 100 with a child at 20 gives 120, whatever the group's scale.
  return parent_ ? parent_->worldX() + x : x;
}
double Node::worldY() const {
  return parent_ ? parent_->worldY() + y : y;
}
double Node::worldAlpha() const {
  return parent_ ? parent_->worldAlpha() * alpha : alpha;
}
bool Node::worldVisible() const {
  return visible && (!parent_ || parent_->worldVisible());
}

Group::~Group() {
  // A child still held elsewhere outlives the group, and its plain parent pointer would dangle.
  for (auto& c : children_) c->parent_ = nullptr;
}

void Group::attach(std::shared_ptr<Node> child) {
  // Detaching first keeps a node in one list at a time; attaching it to its present parent moves
  // it to the top.
  if (child->parent_) child->parent_->detach(child.get());
  child->parent_ = this;
  if (removed()) child->markRemoved();
  children_.push_back(std::move(child));
}

void Group::clear() {
  auto old = std::move(children_);
  children_.clear();
  for (auto& c : old) {
    c->markRemoved();
    c->parent_ = nullptr;
  }
}

void Group::detach(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& p) { return p.get() == child; });
  if (it == children_.end()) return;
  auto keep = *it;  // released at the end of this scope, after the vector no longer holds it
  children_.erase(it);
  child->parent_ = nullptr;
}

void Group::moveAbove(Node* child, const Node* below) {
  const auto at = [&](const Node* n) {
    return std::find_if(children_.begin(), children_.end(),
                        [&](const auto& p) { return p.get() == n; });
  };
  auto it = at(child);
  if (it == children_.end() || child == below) return;
  auto keep = *it;
  children_.erase(it);
  // Looked up only after the erase, which shifts positions: moving A above B in [A, B, C] leaves
  // [B, C], then gives [B, A, C].
  auto b = at(below);
  children_.insert(b == children_.end() ? b : b + 1, std::move(keep));
}

void Group::raise(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& p) { return p.get() == child; });
  if (it == children_.end()) return;
  std::rotate(it, it + 1, children_.end());
}

}  // namespace engine
