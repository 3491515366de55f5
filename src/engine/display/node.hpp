#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/display/color.hpp"
#include "engine/display/semantics.hpp"

namespace engine {

class Group;

/// The kinds of display object; a dump names them in lower case.
enum class NodeKind { Group, Image, Text, TextBox, Rect, Button };

const char* kindName(NodeKind k);

/// A display object: placed by its centre, relative to its parent group. Owned by its parent;
/// everyone else holds a Ref, which becomes empty once the node is removed.
class Node : public std::enable_shared_from_this<Node> {
 public:
  explicit Node(NodeKind kind) : kind_(kind) {}
  virtual ~Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  NodeKind kind() const { return kind_; }

  std::string name;
  double x = 0, y = 0;
  double alpha = 1;
  bool visible = true;
  /// Role, name and state for the access tree; none by default.
  Semantics semantics;

  double xScale() const { return xScale_; }
  double yScale() const { return yScale_; }
  /// Multiplies the current scale (a negative factor mirrors the object).
  void scale(double fx, double fy) {
    xScale_ *= fx;
    yScale_ *= fy;
  }

  Group* parent() const { return parent_; }
  /// True once the node or one of its ancestors has been taken off the display.
  bool removed() const { return removed_; }

  /// Takes the node (and everything in it) off the display. Tweens and timers bound to it
  /// stop; handles to it become empty. Removing a removed node does nothing.
  void removeSelf();
  /// Moves the node above all its siblings.
  void toFront();
  /// Moves the object in its group to just above another of the same group (else: nothing).
  void placeAbove(const Node& below);

  /// Centre in content units, with every parent group's offset applied.
  double worldX() const;
  double worldY() const;
  /// Opacity multiplied down from every ancestor.
  double worldAlpha() const;
  /// Visible itself and inside visible groups.
  bool worldVisible() const;

 private:
  friend class Group;
  void markRemoved();

  NodeKind kind_;
  double xScale_ = 1, yScale_ = 1;
  Group* parent_ = nullptr;
  bool removed_ = false;
};

/// A group: an ordered list of children, drawn first to last (last on top).
class Group : public Node {
 public:
  Group() : Node(NodeKind::Group) {}
  ~Group() override;

  /// Adds a new child on top of the others and returns a handle to it.
  template <class T, class... Args>
  std::shared_ptr<T> add(Args&&... args) {
    auto child = std::make_shared<T>(std::forward<Args>(args)...);
    attach(child);
    return child;
  }
  void attach(std::shared_ptr<Node> child);

  const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
  /// Removes every child.
  void clear();

 private:
  friend class Node;
  void detach(Node* child);
  void raise(Node* child);
  void moveAbove(Node* child, const Node* below);
  std::vector<std::shared_ptr<Node>> children_;
};

}  // namespace engine
