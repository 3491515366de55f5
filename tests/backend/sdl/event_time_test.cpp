// SDL stamps each event with the low 32 bits of its milliseconds; the window maps the stamp
// onto the run's clock so that a press it takes late is judged by when it was made.
#include "engine/backend/sdl/event_time.hpp"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

TEST(EventTime, AStampIsMappedOntoTheRunsClockAcrossTheWrap) {
  constexpr Uint64 kWrap = Uint64{1} << 32;
  const struct {
    const char* name;
    Uint32 stamp;
    Uint64 ticks;
    Millis now;
    std::optional<Millis> at;
  } cases[] = {
      {"just now", 5000, 5000, 1000, 1000},
      {"taken 1.4 s late", 3600, 5000, 1000 + 2000, 1600},
      {"stamped before SDL's ticks wrapped, taken after", 0xFFFFFF00u, kWrap + 0x100, 9000,
       9000 - 0x200},
      {"before the run began", 1000, 5000, 3000, std::nullopt},
      {"no stamp", 0, 5000, 3000, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(eventTime(c.stamp, c.ticks, c.now), c.at) << c.name;
}

}  // namespace
}  // namespace engine::sdl
