/*
 * Keeps one on/off choice in a box that load() opens, so load() must have run before store() uses
 * it.
 */
#include "game/remembered_flag.hpp"

namespace zorelle {

bool RememberedFlag::load(engine::BoxStore& boxes, std::optional<bool> asked) {
  store_ = boxes.open(box_, what_);
  const bool kept = store_->get(key_) == 1;
  if (asked && *asked != kept) store(*asked);
  return asked.value_or(kept);
}

void RememberedFlag::store(bool on) {
  store_->set(key_, on ? 1 : 0);
  store_->save();
}

}  // namespace zorelle
