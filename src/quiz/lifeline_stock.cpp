#include "quiz/lifeline_stock.hpp"

#include <optional>
#include <string>

namespace zorelle {

LifelineStock::Slot& LifelineStock::slot(Lifeline l) {
  return slots_[static_cast<int>(l)];
}

int LifelineStock::count(Lifeline l) const {
  return state_.*(slots_[static_cast<int>(l)].count);
}

void LifelineStock::store(Slot& s, int value) {
  state_.*(s.count) = value;
  s.box->set(s.name, value);
  s.box->save();
}

void LifelineStock::load() {
  for (auto& s : slots_) s.box = boxes_.open(s.name);
  std::optional<int> read[3];
  for (int i = 0; i < 3; ++i) {
    auto& s = slots_[i];
    // A value outside 0 to 5 was not written by this game: it counts as never stored.
    if (auto v = s.box->get(s.name); v && *v >= 0 && *v <= kDefault) read[i] = static_cast<int>(*v);
    if (read[i]) state_.*(s.count) = *read[i];
    console_.line(std::string(s.label) + ": " + (read[i] ? std::to_string(*read[i]) : "none"));
  }
  for (int i = 0; i < 3; ++i) {
    if (read[i]) continue;
    store(slots_[i], kDefault);
    console_.line(std::string(slots_[i].label) + ": " + std::to_string(kDefault) + " (default)");
  }
}

void LifelineStock::spend(Lifeline l) {
  auto& s = slot(l);
  if (state_.*(s.count) <= 0) return;
  store(s, state_.*(s.count) - 1);
}

void LifelineStock::refill() {
  for (auto& s : slots_) store(s, kDefault);
}

}  // namespace zorelle
