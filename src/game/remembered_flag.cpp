#include "game/remembered_flag.hpp"

namespace zorelle {

bool RememberedFlag::load(engine::BoxStore& boxes, std::optional<bool> asked) {
  store_ = boxes.open(box_, what_);
  if (!asked) return store_->get(key_) == 1;
  // Whether the kept choice differs is read again under the hold that stores it.
  const engine::Box::Change keep = [key = std::string(key_), on = *asked](engine::Box& b) {
    if ((b.get(key) == 1) == on) return false;
    b.set(key, on ? 1 : 0);
    return true;
  };
  store_->update(keep);
  return *asked;
}

void RememberedFlag::store(bool on) {
  const engine::Box::Change set = [key = std::string(key_), on](engine::Box& b) {
    b.set(key, on ? 1 : 0);
    return true;
  };
  store_->update(set);
}

}  // namespace zorelle
