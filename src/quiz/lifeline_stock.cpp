#include "quiz/lifeline_stock.hpp"

#include <optional>
#include <string>

namespace zorelle {

namespace {
std::size_t indexOf(Lifeline l) {
  return static_cast<std::size_t>(l);
}

/// A value outside 0 to 5 was not written by this game: it counts as never stored.
std::optional<int> countIn(const engine::Box& b, const std::string& key) {
  if (auto v = b.get(key); v && *v >= 0 && *v <= LifelineStock::kDefault)
    return static_cast<int>(*v);
  return std::nullopt;
}
}  // namespace

int LifelineStock::count(Lifeline l) const {
  return state_.*kindOf(l).count;
}

std::optional<int> LifelineStock::stored(const LifelineKind& kind) const {
  return countIn(*boxes_[indexOf(kind.id)], kind.box);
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
  const engine::Box::Change set = [key = std::string(kind.box), value](engine::Box& b) {
    b.set(key, value);
    return true;
  };
  if (boxes_[indexOf(kind.id)]->update(set)) {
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
    // Read again under the hold before the default goes in: a game started at the same moment
    // may have stored its default, and spent from it, since the read above.
    const std::string key = k.box;
    std::optional<int> found;
    const bool saved = boxes_[indexOf(k.id)]->update(
        [&](engine::Box& b) {
          found = countIn(b, key);
          if (found) return false;
          b.set(key, kDefault);
          return true;
        },
        [key](engine::Box& b) {
          if (countIn(b, key)) return false;
          b.set(key, kDefault);
          return true;
        });
    state_.*k.count = found.value_or(kDefault);
    if (found || saved) seen_[indexOf(k.id)] = state_.*k.count;
    // " (" and "default" apart: an optimiser would store " (default)" as the fragment
    // " (defaul" plus "t)", which a distribution's spelling check reads as a misspelt word.
    console_.line(
        std::string(k.label) + ": " +
        (found ? std::to_string(*found) : std::to_string(kDefault) + " (" + "default" + ")"));
  }
}

bool LifelineStock::spend(Lifeline l) {
  const auto& k = kindOf(l);
  bool spent = false;
  const bool saved = boxes_[indexOf(l)]->update(
      [&](engine::Box& b) {
        takeUp(k);
        int& count = state_.*k.count;
        spent = count > 0;
        if (!spent) return false;
        b.set(k.box, --count);
        return true;
      },
      // Made later, on what is stored then, if someone else holds the boxes now: one spent.
      [key = std::string(k.box)](engine::Box& b) {
        const int now = countIn(b, key).value_or(kDefault);
        if (now == 0) return false;
        b.set(key, now - 1);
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
