#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/access/access_tree.hpp"
#include "engine/access/focus_ring.hpp"
#include "engine/access/presenter.hpp"
#include "engine/input/keys.hpp"

namespace engine {

/// Keeps the access tree in step with the stage and hands it to the backend's presenter, and
/// owns the engine's keyboard focus: Tab and Shift+Tab move it through the enabled buttons of
/// the open dialog (the topmost) or else of the screen on top, in the order the screen added
/// them; Enter and Space press the focused button through the touch path. A new screen or dialog
/// has the focus on none of its buttons (a page puts it on the heading or the dialog), so the
/// first Tab reaches its first button; a closing dialog hands it back to the button it was
/// opened from. Its ring is drawn once a key has moved it (or from the start while speech is
/// on), so a player who only taps never sees it.
class Access {
 public:
  Access(Stage& stage, AccessPresenter* presenter);

  /// Collects the tree for this viewport; if it changed, hands it to the presenter and keeps
  /// the focus and its ring in step. The backends call it before each frame is built.
  void refresh(const Viewport& vp);
  /// The same with the last viewport.
  void refresh() { refresh(vp_); }
  /// The tree with every rectangle. Where the presenter reads no places, the texts among them
  /// are measured only now, when asked, and kept until the next refresh.
  const AccessTree& tree() const;

  /// What a focus key does now: "tab" and "shift+tab" move the focus; "enter" and "space"
  /// press the focused button while the focus is shown. Anything else: nothing, and the
  /// game's own keys decide.
  KeyAction keyAction(std::string_view key);
  /// Moves the focus by one button forward (+1) or back (-1), showing it.
  void move(int step);
  /// The focused button, if any.
  std::shared_ptr<ImageButton> focused() const;
  /// Whether the ring is drawn (a key moved the focus, or speech is on).
  bool shown() const { return shown_; }
  /// Speech on or off: told to the presenter; while on, the focus shows from the start.
  void setSpeaking(bool on);
  /// Whether speech on is the backend's own speech (the desktop's).
  bool speaks() const { return presenter_ && presenter_->speaks(); }
  /// Where a backend that keeps the focus itself (a page) has it now: the button of this tree
  /// key, or none ("": a heading, a dialog, the page), and whether it shows. From then on the
  /// engine places no focus of its own, so Enter and Space follow the page's focus by the same
  /// rule as the engine's own (keyAction).
  void focusOn(std::string_view key, bool shown);

 private:
  AccessPlaces places() const;
  /// The enabled buttons focus moves through, as indices into the tree.
  std::vector<int> order() const;
  const Node* scopeOf() const;
  void focus(int index, bool byKey);
  /// The top scope changed to this screen or dialog.
  void enter(const Node* scope);
  bool inOrder(const std::shared_ptr<Node>& node) const;
  void placeRing();
  void followPage();

  Stage& stage_;
  AccessPresenter* presenter_;
  Viewport vp_;
  AccessTree tree_;  // what refresh collected: texts unmeasured unless the presenter reads places
  mutable std::optional<AccessTree> placed_;  // tree_ with every place, once asked for
  std::weak_ptr<Node> focused_;
  const Node* scope_ = nullptr;
  std::size_t place_ = 0;         // the focused button's position in the order, kept when it goes
  bool onButton_ = false;         // the focus is on a button of the scope (or was, until it went)
  std::weak_ptr<Node> returnTo_;  // the button an open dialog was opened from
  const Node* returnScope_ = nullptr;  // the screen it was on
  bool shown_ = false;
  bool kept_ = false;    // the backend keeps the focus (focusOn)
  std::string keptKey_;  // the key of the button it has, if any
  FocusRing ring_;
};

}  // namespace engine
