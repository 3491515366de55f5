#pragma once
#include <cstdint>

namespace engine {

/// Whole milliseconds of game time. The engine never reads a wall clock: the backend
/// (or a test) advances the scheduler, which owns the only notion of "now".
using Millis = std::int64_t;

}  // namespace engine
