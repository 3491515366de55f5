// When a loop draws and how long it sleeps, on the scheduler's virtual time: the decisions both
// backends' loops take from the frame pacer.
#include "engine/core/frame_pacer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "engine/display/node.hpp"
#include "engine/motion/scheduler.hpp"

namespace engine {
namespace {

using For = FramePacer::Wake::For;

}  // namespace

void PrintTo(const FramePacer::Wake& w, std::ostream* os) {
  *os << (w.what == For::Event ? "event" : w.what == For::Frame ? "frame in " : "timer in ");
  if (w.what != For::Event) *os << w.in;
}

namespace {

/// A loop as the backends run it, on virtual time: the screen is one object's opacity, and every
/// wait ends at its time (no events arrive).
class PacedLoop : public ::testing::Test {
 protected:
  /// Runs until the loop would wait for an event only, or until `until`.
  void run(Millis until) {
    for (Millis now = clock.now(); now <= until;) {
      clock.advanceTo(now);
      const bool differs = node->alpha != shownAlpha;
      if (pacer.drawNow(differs, now)) {
        frames.push_back(now);
        shownAlpha = node->alpha;
        pacer.drawn(now);
        continue;
      }
      const auto wake = pacer.next(differs, clock.animating(), clock.nextDue(), now);
      if (wake.what == For::Event) return;
      wakes.push_back(now + wake.in);
      now += std::max<Millis>(wake.in, 1);
    }
  }

  Scheduler clock;
  FramePacer pacer{30, 1000};
  std::shared_ptr<Group> root = std::make_shared<Group>();
  std::shared_ptr<Node> node = root->add<Node>(NodeKind::Image);
  double shownAlpha = -1;
  std::vector<Millis> frames, wakes;
};

TEST_F(PacedLoop, ASettledScreenIsDrawnOnceAndThenOnlyAnEventWakesTheLoop) {
  shownAlpha = node->alpha;  // the list is the one on screen, but nothing has been drawn yet
  run(10'000);
  EXPECT_EQ(frames, std::vector<Millis>{0});
  EXPECT_TRUE(wakes.empty());
  EXPECT_EQ(pacer.next(false, false, std::nullopt, 5), FramePacer::Wake{});
}

TEST_F(PacedLoop, ATweenIsDrawnThirtyTimesASecondUpToItsEndValueThenNothing) {
  clock.tween(node, {.alpha = 0.0, .time = 300});
  run(10'000);
  // Every 33 ms while it moves, and once more for the end value it reached in between.
  EXPECT_EQ(frames, (std::vector<Millis>{0, 33, 66, 99, 132, 165, 198, 231, 264, 297, 330}));
  EXPECT_EQ(shownAlpha, 0.0);
}

TEST_F(PacedLoop, ATimerWakesTheLoopAtItsTimeAndItsChangeIsDrawnThen) {
  clock.after(500, [this] { node->alpha = 0.5; });
  clock.after(700, [] {});  // due, but changes nothing on screen
  run(10'000);
  EXPECT_EQ(frames, (std::vector<Millis>{0, 500}));
  EXPECT_EQ(wakes, (std::vector<Millis>{500, 700}));
}

TEST_F(PacedLoop, AChangeOutsideTheListIsDrawnAgainButNotBeforeTheFrameInterval) {
  run(0);
  clock.advanceTo(10);
  pacer.invalidate();
  EXPECT_FALSE(pacer.drawNow(false, 10));
  EXPECT_EQ(pacer.next(false, false, std::nullopt, 10), (FramePacer::Wake{For::Frame, 23}));
  EXPECT_TRUE(pacer.drawNow(false, 33));
}

TEST(FramePacer, AFarTimerIsSleptTowardsInStepsOfTheCapWhereThereIsOne) {
  FramePacer capped(30, 1000), uncapped(30);
  capped.drawn(0);
  uncapped.drawn(0);
  EXPECT_EQ(capped.next(false, false, 5000, 0), (FramePacer::Wake{For::Timer, 1000}));
  EXPECT_EQ(uncapped.next(false, false, 5000, 0), (FramePacer::Wake{For::Timer, 5000}));
  // A time already past is due at once.
  EXPECT_EQ(uncapped.next(false, false, 5000, 6000), (FramePacer::Wake{For::Timer, 0}));
}

}  // namespace
}  // namespace engine
