/*
 * Changes the game's screens in two steps: goTo leaves a request, and settle later takes it and
 * has carryOut let the old screen exit, build or reuse the new one and show it outright or by a
 * fade. Both ways end in finish, which hides and releases what has left and then enters the new
 * screen. The flag changing_ spans the change up to that entry, and requests made meanwhile are
 * dropped.
 */
#include "game/scene_director.hpp"

#include <stdexcept>

namespace zorelle {

void SceneDirector::add(const std::string& name, Factory make) {
  scenes_[name].make = std::move(make);
}

void SceneDirector::goTo(const std::string& name, Effect effect, engine::Millis ms) {
  // A name no screen was added under is a slip in the game's own code, never the player's.
  if (!scenes_.contains(name)) throw std::logic_error("goTo: no screen named \"" + name + "\"");
  if (changing_) return;
  // A second request before settle replaces the first, so only the last is carried out.
  pending_ = Request{name, effect, ms};
}

bool SceneDirector::loaded(const std::string& name) const {
  auto it = scenes_.find(name);
  return it != scenes_.end() && it->second.scene != nullptr;
}

int SceneDirector::creations(const std::string& name) const {
  auto it = scenes_.find(name);
  return it == scenes_.end() ? 0 : it->second.creations;
}

std::vector<std::string> SceneDirector::names() const {
  std::vector<std::string> out;
  for (const auto& [name, entry] : scenes_) out.push_back(name);
  return out;
}

bool SceneDirector::currentKeepsLayout() const {
  auto it = scenes_.find(current_);
  return it != scenes_.end() && it->second.scene && it->second.scene->keepsLayout();
}

engine::Group* SceneDirector::currentView() const {
  auto it = scenes_.find(current_);
  return it == scenes_.end() ? nullptr : it->second.view.get();
}

std::vector<SceneDirector::Shown> SceneDirector::shown() const {
  std::vector<Shown> out;
  for (const auto& child : rt_.stage.screens().children()) {
    if (!child->visible || child->kind() != engine::NodeKind::Group) continue;
    const char* part = !changing_ ? "current" : child->name == target_ ? "entering" : "leaving";
    out.push_back({child->name, static_cast<const engine::Group*>(child.get()), part});
  }
  return out;
}

void SceneDirector::discard(const std::string& name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end() || !it->second.scene) return;
  // Moving both pointers out makes the screen count as not loaded at once, while its factory and
  // creation count stay in the entry.
  Released r{std::move(it->second.scene), std::move(it->second.view)};
  if (r.view->visible) {
    doomed_.push_back(std::move(r));  // still on screen during a change: release when it ends
  } else {
    release(std::move(r));
  }
}

void SceneDirector::release(Released r) {
  r.view->removeSelf();
}

void SceneDirector::settle() {
  while (pending_ && !changing_) {
    const Request r = *pending_;
    // Cleared before the change runs, so that a goTo from the new screen's enter is not wiped;
    // after a change without a fade the loop carries that one out too.
    pending_.reset();
    carryOut(r);
  }
}

void SceneDirector::carryOut(const Request& r) {
  rt_.console.trace("scene " + r.name +
                    (r.effect == Effect::Fade ? " fade " + std::to_string(r.ms) : " none"));
  changing_ = true;
  target_ = r.name;
  const std::string from = current_;
  // This comes before beforeBuild, which may discard this very scene and leave nothing to call.
  if (auto it = scenes_.find(from); it != scenes_.end() && it->second.scene)
    it->second.scene->exit();
  if (beforeBuild) beforeBuild();

  auto& to = scenes_.at(r.name);
  if (!to.scene) {
    to.scene = to.make();
    to.view = rt_.stage.screens().add<engine::Group>();
    to.view->name = r.name;
    to.view->visible = false;
    ++to.creations;
    to.scene->load();
    to.scene->create(*to.view);
  } else {
    to.view->toFront();
  }
  auto target = to.view;

  std::shared_ptr<engine::Group> old;
  if (auto it = scenes_.find(from); it != scenes_.end() && it->second.view) old = it->second.view;
  // A screen discarded in beforeBuild has no view left in its entry, or on a rebuild the new one;
  // its old group is found here by name.
  for (auto& d : doomed_) {
    if (d.view && from == d.view->name) old = d.view;
  }

  if (r.effect == Effect::None || r.ms <= 0) {
    if (old && old != target) old->visible = false;
    target->visible = true;
    target->alpha = 1;
    if (onShown) onShown();
    finish(from, r.name);
    return;
  }
  // A fade: the old screen fades out over the first half, the new one in over the second.
  const engine::Millis half = r.ms / 2;
  // The second half is the remainder, so both add up to ms: 500 gives 250 and 250.
  auto fadeIn = [this, target, from, name = r.name, rest = r.ms - half] {
    target->visible = true;
    target->alpha = 0;
    if (onShown) onShown();
    rt_.scheduler.tween(target, {.alpha = 1.0, .time = rest},
                        [this, from, name] { finish(from, name); });
  };
  if (old && old != target) {
    rt_.scheduler.tween(old, {.alpha = 0.0, .time = half}, [old, fadeIn] {
      old->visible = false;
      old->alpha = 1;
      fadeIn();
    });
  } else {
    fadeIn();
  }
}

void SceneDirector::finish(const std::string& from, const std::string& to) {
  // On a rebuild both names are equal and the entry holds the new view, which must stay visible.
  if (auto it = scenes_.find(from); from != to && it != scenes_.end() && it->second.view) {
    it->second.view->visible = false;
    it->second.view->alpha = 1;
  }
  auto doomed = std::move(doomed_);
  doomed_.clear();
  for (auto& d : doomed) release(std::move(d));
  current_ = to;
  // Cleared before enter and afterChange, so that a change they ask for is accepted.
  changing_ = false;
  auto& entry = scenes_.at(to);
  entry.scene->enter(*entry.view);
  if (afterChange) afterChange();
}

}  // namespace zorelle
