// SDL stamps each event with the low 32 bits of its milliseconds; the window maps the stamp
// onto the run's clock so that a press it takes late is judged by when it was made.
#include "engine/backend/sdl/event_time.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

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

// The window system's stamps against SDL's: each case feeds events in turn ({server, read,
// drained}) and looks at when the last one was made, as an SDL stamp.
TEST(ServerClock, AnEventReadLateAfterTheLoopStalledWasMadeWhenTheWindowSystemSays) {
  constexpr Uint32 kTop = 0xFFFFFFFFu;
  constexpr Uint32 kMinute = 60000;
  const struct {
    const char* name;
    std::vector<std::array<Uint32, 3>> events;
    Uint32 made;
  } cases[] = {
      {"read at once", {{1000, 5000, 4990}}, 5000},
      // Motion read at once fixes the offset (4000); the loop then stalled from 6000 to 8600,
      // and a click the window system stamped at 2600 was made at 6600.
      {"a click read 2 s late", {{1000, 5000, 4990}, {2600, 8600, 6000}}, 6600},
      {"a later event read at once again",
       {{1000, 5000, 4990}, {2600, 8600, 6000}, {4700, 8700, 8690}},
       8700},
      // The first event came late itself: the next, more prompt, one corrects the offset.
      {"a more prompt event corrects the offset", {{1000, 5300, 4990}, {2000, 6000, 5990}}, 6000},
      {"read late, across the wrap of both clocks",
       {{kTop - 99, 4000 - 100, 3800}, {500, 6500, 4000}},
       4500},
      // The window system's clock went back by a minute: nothing is taken as made before the
      // loop last looked, and what comes next is read as it is.
      {"the window system's clock went back",
       {{1000, 5000, 4990},
        {1000 - kMinute + 2000, 7000, 6900},
        {1000 - kMinute + 2100, 7100, 7090}},
       7100},
  };
  for (const auto& c : cases) {
    ServerClock clock;
    Uint32 made = 0;
    for (const auto& [server, read, drained] : c.events) made = clock.made(server, read, drained);
    EXPECT_EQ(made, c.made) << c.name;
  }
}

}  // namespace
}  // namespace engine::sdl
