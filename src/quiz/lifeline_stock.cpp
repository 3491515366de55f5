#include "quiz/lifeline_stock.hpp"

#include <optional>
#include <string>

namespace zorelle {

namespace {
std::size_t indexOf(Lifeline l) {
  return static_cast<std::size_t>(l);
}
}  // namespace

int LifelineStock::count(Lifeline l) const {
  return state_.*kindOf(l).count;
}

void LifelineStock::store(const LifelineKind& kind, int value) {
  state_.*kind.count = value;
  auto& box = *boxes_[indexOf(kind.id)];
  box.set(kind.box, value);
  box.save();
}

void LifelineStock::load() {
  for (const auto& k : kLifelineKinds) boxes_[indexOf(k.id)] = store_.open(k.box);
  // Every count read is printed first, then every default stored.
  std::array<std::optional<int>, kLifelineKinds.size()> read;
  for (const auto& k : kLifelineKinds) {
    auto& r = read[indexOf(k.id)];
    // A value outside 0 to 5 was not written by this game: it counts as never stored.
    if (auto v = boxes_[indexOf(k.id)]->get(k.box); v && *v >= 0 && *v <= kDefault)
      r = static_cast<int>(*v);
    if (r) state_.*k.count = *r;
    console_.line(std::string(k.label) + ": " + (r ? std::to_string(*r) : "none"));
  }
  for (const auto& k : kLifelineKinds) {
    if (read[indexOf(k.id)]) continue;
    store(k, kDefault);
    console_.line(std::string(k.label) + ": " + std::to_string(kDefault) + " (default)");
  }
}

void LifelineStock::spend(Lifeline l) {
  const auto& k = kindOf(l);
  if (state_.*k.count <= 0) return;
  store(k, state_.*k.count - 1);
}

void LifelineStock::refill() {
  for (const auto& k : kLifelineKinds) store(k, kDefault);
}

}  // namespace zorelle
