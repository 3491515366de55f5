#pragma once
#include <cstdint>

namespace engine {

/// Whole milliseconds of game time. The engine never reads a wall clock: the backend
/// (or a test) advances the scheduler, which owns the only notion of "now".
using Millis = std::int64_t;

/// The latest the clock can show, 10^15 ms (over 31,000 years): far beyond any run, and far
/// enough below the type's limit that adding any delay to any time in range cannot overflow.
inline constexpr Millis kClockMax = 1'000'000'000'000'000;

}  // namespace engine
