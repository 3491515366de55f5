#include "engine/access/access.hpp"

#include <algorithm>

#include "engine/display/objects.hpp"

namespace engine {

Access::Access(Stage& stage, AccessPresenter* presenter)
    : stage_(stage), presenter_(presenter), ring_(stage) {
  vp_ = Viewport::fit(static_cast<int>(stage.width()), static_cast<int>(stage.height()),
                      stage.width(), stage.height());
}

const Node* Access::scopeOf() const {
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

  const Node* scope = scopeOf();
  if (scope != scope_) {
    scope_ = scope;
    place_ = 0;
    focused_.reset();
  }
  const auto buttons = order();
  const auto current = focused_.lock();
  const bool still = std::any_of(buttons.begin(), buttons.end(),
                                 [&](int i) { return current && tree_[i].node.lock() == current; });
  if (!still) {
    focused_.reset();
    if (!kept_ && !buttons.empty()) focus(buttons[std::min(place_, buttons.size() - 1)], false);
  }
  placeRing();
}

void Access::focus(int index, bool byKey) {
  focused_ = tree_[index].node;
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
  std::size_t next = 0;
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
