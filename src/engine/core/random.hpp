#pragma once
#include <cstdint>
#include <random>

namespace engine {

/// The game's one source of random draws, seeded once so that a run can be replayed.
class Random {
 public:
  explicit Random(std::uint64_t seed) : gen_(seed) {}

  /// A uniform whole number in the closed range [lo, hi].
  int between(int lo, int hi) {
    // Rejection sampling on the raw engine keeps the draw identical on every standard library,
    // which std::uniform_int_distribution does not promise.
    const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
    const auto limit = std::mt19937_64::max() - std::mt19937_64::max() % span;
    std::uint64_t v = gen_();
    while (v >= limit) v = gen_();
    return lo + static_cast<int>(v % span);
  }

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
