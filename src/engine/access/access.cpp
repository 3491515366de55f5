#include "engine/access/access.hpp"

#include <algorithm>

#include "engine/display/objects.hpp"

namespace engine {

Access::Access(Stage& stage, AccessPresenter* presenter)
    : stage_(stage), presenter_(presenter), ring_(stage) {
  // Gives refresh() without arguments a viewport to work with before a backend has passed one.
  vp_ = Viewport::fit(static_cast<int>(stage.width()), static_cast<int>(stage.height()),
                      stage.width(), stage.height());
}

const Node* Access::scopeOf() const {
  // The tree runs bottom to top, so the search from the end meets the topmost dialog first.
  for (auto it = tree_.rbegin(); it != tree_.rend(); ++it) {
    if (it->role == Role::Dialog) return it->node.lock().get();
  }
  return tree_.empty() ? nullptr : tree_.back().layer;
}

std::vector<int> Access::order() const {
  // The topmost dialog's buttons while one is open, else the top screen's.
  int dialog = -1;
  for (int i = static_cast<int>(tree_.size()) - 1; i >= 0 && dialog < 0; --i) {
    if (tree_[i].role == Role::Dialog) dialog = i;
  }
  // Without a dialog the scope is a layer, which refresh() must have stored in scope_ beforehand.
  // With one, the parent chain is climbed, so a button in a group inside the dialog counts too.
  const auto inScope = [&](int i) {
    if (dialog < 0) return tree_[i].layer == scope_;
    for (int p = tree_[i].parent; p >= 0; p = tree_[p].parent) {
      if (p == dialog) return true;
    }
    return false;
  };
  std::vector<int> out;
  for (int i = 0; i < static_cast<int>(tree_.size()); ++i) {
    if (tree_[i].role == Role::Button && tree_[i].enabled && inScope(i)) out.push_back(i);
  }
  return out;
}

AccessPlaces Access::places() const {
  return presenter_ && presenter_->readsPlaces() ? AccessPlaces::All : AccessPlaces::NoTexts;
}

const AccessTree& Access::tree() const {
  if (places() == AccessPlaces::All) return tree_;
  if (!placed_) placed_ = collectAccessTree(stage_, vp_);
  return *placed_;
}

void Access::refresh(const Viewport& vp) {
  vp_ = vp;
  placed_.reset();
  // Focus and ring need the buttons' places only, which cost nothing to work out.
  auto tree = collectAccessTree(stage_, vp, places());
  if (tree == tree_) return;
  tree_ = std::move(tree);
  if (presenter_) presenter_->show(tree_);
  if (kept_) {
    followPage();
    placeRing();
    return;
  }

  if (const Node* scope = scopeOf(); scope != scope_) enter(scope);
  const auto buttons = order();
  if (!inOrder(focused_.lock())) {
    focused_.reset();
    // A focused button taken away hands the focus to the one in its place.
    if (onButton_ && !buttons.empty()) focus(buttons[std::min(place_, buttons.size() - 1)], false);
  }
  placeRing();
}

bool Access::inOrder(const std::shared_ptr<Node>& node) const {
  const auto buttons = order();
  return node && std::any_of(buttons.begin(), buttons.end(),
                             [&](int i) { return tree_[i].node.lock() == node; });
}

void Access::enter(const Node* scope) {
  // As on a page, where a new screen's focus lands on its heading and an opening dialog's on the
  // dialog: on no button, so that Enter keeps the screen's meaning and the first Tab reaches the
  // first button. A dialog that closes gives the focus back to the button it was opened from.
  const bool dialog = std::any_of(tree_.begin(), tree_.end(), [&](const AccessNode& a) {
    return a.role == Role::Dialog && a.node.lock().get() == scope;
  });
  std::weak_ptr<Node> back;
  if (dialog) {
    returnTo_ = onButton_ ? focused_ : std::weak_ptr<Node>{};
    returnScope_ = scope_;
  } else {
    if (scope == returnScope_) back = returnTo_;
    returnTo_.reset();
    returnScope_ = nullptr;
  }
  scope_ = scope;
  place_ = 0;
  focused_.reset();
  onButton_ = false;
  if (auto b = back.lock(); inOrder(b)) {
    const auto buttons = order();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      if (tree_[buttons[i]].node.lock() == b) focus(buttons[i], false);
    }
  }
}

void Access::focus(int index, bool byKey) {
  focused_ = tree_[index].node;
  onButton_ = true;
  const auto buttons = order();
  place_ =
      static_cast<std::size_t>(std::find(buttons.begin(), buttons.end(), index) - buttons.begin());
  if (presenter_ && (byKey || shown_)) presenter_->focused(tree_[index], byKey);
}

void Access::move(int step) {
  refresh();
  const auto buttons = order();
  if (buttons.empty()) return;
  const auto current = focused_.lock();
  auto at = std::find_if(buttons.begin(), buttons.end(),
                         [&](int i) { return current && tree_[i].node.lock() == current; });
  // From no button, Tab goes to the first and Shift+Tab to the last.
  std::size_t next = step < 0 ? buttons.size() - 1 : 0;
  if (at != buttons.end()) {
    const auto n = static_cast<long>(buttons.size());
    const long pos = (at - buttons.begin() + (shown_ ? step : 0) + n) % n;
    next = static_cast<std::size_t>(pos);
  }
  shown_ = true;
  focus(buttons[next], true);
  placeRing();
}

std::shared_ptr<ImageButton> Access::focused() const {
  auto n = focused_.lock();
  if (!n || n->removed() || n->kind() != NodeKind::Button) return nullptr;
  return std::static_pointer_cast<ImageButton>(n);
}

void Access::setSpeaking(bool on) {
  if (on) shown_ = true;
  if (presenter_) presenter_->speaking(on);
  placeRing();
}

void Access::focusOn(std::string_view key, bool shown) {
  kept_ = true;
  keptKey_ = key;
  shown_ = shown;
  followPage();
  placeRing();
}

void Access::followPage() {
  // By key, so that a screen built afresh (a rotation) keeps the focus where the page has it.
  focused_.reset();
  for (const auto& a : tree_) {
    if (!keptKey_.empty() && a.key == keptKey_ && a.role == Role::Button) focused_ = a.node;
  }
}

KeyAction Access::keyAction(std::string_view key) {
  if (key == "tab") return {{}, [this] { move(+1); }};
  if (key == "shift+tab") return {{}, [this] { move(-1); }};
  if ((key == "enter" || key == "space") && shown_) {
    refresh();
    if (auto b = focused()) return {b, {}};
  }
  return {};
}

void Access::placeRing() {
  const auto current = focused_.lock();
  const AccessNode* at = nullptr;
  for (const auto& a : tree_) {
    if (current && a.node.lock() == current) at = &a;
  }
  ring_.around(shown_ ? at : nullptr);
}

}  // namespace engine
