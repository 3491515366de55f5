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

std::optional<int> LifelineStock::stored(const LifelineKind& kind) const {
  // A value outside 0 to 5 was not written by this game: it counts as never stored.
  if (auto v = boxes_[indexOf(kind.id)]->get(kind.box); v && *v >= 0 && *v <= kDefault)
    return static_cast<int>(*v);
  return std::nullopt;
}

void LifelineStock::takeUp(const LifelineKind& kind) {
  auto& seen = seen_[indexOf(kind.id)];
  const auto now = stored(kind);
  if (now && now != seen) state_.*kind.count = *now;
  seen = now;
}

void LifelineStock::store(const LifelineKind& kind, int value) {
  state_.*kind.count = value;
  // Only what reached the box counts as seen there: a failed save leaves the old count stored.
  if (boxes_[indexOf(kind.id)]->update([&](engine::Box& b) {
        b.set(kind.box, value);
        return true;
      })) {
    seen_[indexOf(kind.id)] = value;
  }
}

void LifelineStock::load() {
  for (const auto& k : kLifelineKinds) boxes_[indexOf(k.id)] = store_.open(k.box);
  // Every count read is printed first, then every default stored.
  std::array<std::optional<int>, kLifelineKinds.size()> read;
  for (const auto& k : kLifelineKinds) {
    auto& r = read[indexOf(k.id)];
    r = seen_[indexOf(k.id)] = stored(k);
    if (r) state_.*k.count = *r;
    console_.line(std::string(k.label) + ": " + (r ? std::to_string(*r) : "none"));
  }
  for (const auto& k : kLifelineKinds) {
    if (read[indexOf(k.id)]) continue;
    store(k, kDefault);
    console_.line(std::string(k.label) + ": " + std::to_string(kDefault) + " (default)");
  }
}

bool LifelineStock::spend(Lifeline l) {
  const auto& k = kindOf(l);
  bool spent = false;
  const bool saved = boxes_[indexOf(l)]->update([&](engine::Box& b) {
    takeUp(k);
    int& count = state_.*k.count;
    spent = count > 0;
    if (!spent) return false;
    b.set(k.box, --count);
    return true;
  });
  if (spent && saved) seen_[indexOf(l)] = state_.*k.count;
  return spent;
}

void LifelineStock::refresh() {
  for (const auto& k : kLifelineKinds) {
    boxes_[indexOf(k.id)]->reload();
    takeUp(k);
  }
}

void LifelineStock::refill() {
  for (const auto& k : kLifelineKinds) store(k, kDefault);
}

}  // namespace zorelle
