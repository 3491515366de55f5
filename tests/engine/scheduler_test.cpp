// The clock: timers and tweens at their exact millisecond, and what callbacks may do to them.
#include "engine/motion/scheduler.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/easing.hpp"
#include "engine/display/node.hpp"

namespace engine {
namespace {

// Each test gets its own clock, starting at 0, with a log and a root group that holds the nodes
// under test. Time moves only when a test calls advanceTo, so one call may run many callbacks, and
// the log is what shows their order and instants.
class Sched : public ::testing::Test {
 protected:
  /// Records "label@now" so a test can see both what ran and when.
  std::function<void()> mark(const std::string& label) {
    // The clock is read when the callback runs, not when mark is called. After a single jump to
    // 50, a timer due at 10 must still log "@10", so the clock has to stop at each due time on its
    // way.
    return [this, label] { log.push_back(label + "@" + std::to_string(clock.now())); };
  }

  Scheduler clock;
  std::vector<std::string> log;
  std::shared_ptr<Group> root = std::make_shared<Group>();
};

// ---- stepping -------------------------------------------------------------------------------

/// A mix of timers, a chained timer and a tween, run to 2500 in steps of the given size.
std::vector<std::string> runInSteps(Millis step) {
  Scheduler clock;
  std::vector<std::string> log;
  auto root = std::make_shared<Group>();
  auto node = root->add<Node>(NodeKind::Image);
  auto at = [&](const std::string& label) {
    return [&, label] {
      // The label is copied because it is a parameter that is gone by the time the callback runs.
      // The clock, log and node are captured by reference, which holds because all the advancing
      // happens before this function returns.
      log.push_back(label + "@" + std::to_string(clock.now()) + " x=" + std::to_string(node->x));
    };
  };
  // 200 units in 2000 ms is 0.1 per millisecond, so the x in each entry is a tenth of its time:
  // 49.9 at 499. The tween is scheduled before "f", which is also due at 2000, so "f" already sees
  // the end value 200.
  clock.tween(node, {.x = 200, .time = 2000});
  clock.after(1, at("a"));
  clock.after(17, at("b"));
  clock.after(17, at("c"));
  clock.after(499, [&] {
    at("d")();
    // The delay counts from the instant the callback runs: 499 + 33 = 532. If now() were already
    // the end of the step here, the single step to 2500 would put this timer at 2533 and it would
    // be missing from the log.
    clock.after(33, at("d+33"));
  });
  clock.after(1999, at("e"));
  clock.after(2000, at("f"));
  for (Millis t = 0; t < 2500;) {
    // The last step is cut to end at 2500 whatever the size: steps of 1999 go to 1999 and then
    // 2500, steps of 16 reach 2496 and then 2500.
    t = std::min<Millis>(t + step, 2500);
    clock.advanceTo(t);
  }
  return log;
}

TEST(SchedulerStepping, TimersFireAtTheirMillisecondHoweverTimeIsStepped) {
  const auto once = runInSteps(2500);
  const std::vector<std::string> expected = {
      "a@1 x=0.100000",       "b@17 x=1.700000",     "c@17 x=1.700000",    "d@499 x=49.900000",
      "d+33@532 x=53.200000", "e@1999 x=199.900000", "f@2000 x=200.000000"};
  EXPECT_EQ(once, expected);
  // Some sizes land on due times (17 on "b" and "c", 1999 on "e") and others jump over them; the
  // log, x values included, must match the single jump in both cases.
  for (Millis step : {1, 3, 16, 17, 250, 1999}) {
    EXPECT_EQ(runInSteps(step), expected) << "step " << step;
  }
}

// ---- tweens ---------------------------------------------------------------------------------

TEST_F(Sched, TweenEndsExactlyAtItsEndValuesAndCompletesOnceAfterThem) {
  auto node = root->add<Node>(NodeKind::Image);
  node->x = 0.1;
  node->alpha = 0.9;
  int completions = 0;
  double seenX = -1, seenAlpha = -1;
  // Values chosen so that interpolation alone would not land on them exactly.
  clock.tween(node, {.x = 0.7, .alpha = 0.3, .time = 2000, .easing = Easing::InOutQuad}, [&] {
    ++completions;
    seenX = node->x;
    seenAlpha = node->alpha;
  });
  clock.advanceTo(1999);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(clock.animating());
  EXPECT_LT(node->x, 0.7);
  clock.advanceTo(2000);
  EXPECT_EQ(completions, 1);
  // The values were captured inside the completion, and the comparison is exact rather than within
  // a tolerance: the end values must be assigned as given, and before the callback runs.
  EXPECT_EQ(seenX, 0.7);
  EXPECT_EQ(seenAlpha, 0.3);
  EXPECT_EQ(node->y, 0);  // not asked for, not touched
  clock.advanceTo(10000);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(clock.animating());
  EXPECT_EQ(node->x, 0.7);
}

TEST_F(Sched, TweenFollowsItsEasingOnTheWay) {
  auto node = root->add<Node>(NodeKind::Image);
  clock.tween(node, {.y = 100, .time = 1000, .easing = Easing::InOutQuad});
  clock.advanceTo(250);
  // A quarter of the time gives 0.125 of the way, so 12.5 of 100. At three quarters it is 0.875,
  // the mirror image, so 87.5.
  EXPECT_DOUBLE_EQ(node->y, 12.5);
  clock.advanceTo(750);
  EXPECT_DOUBLE_EQ(node->y, 87.5);
}

TEST_F(Sched, CancelledTimersAndTweensDoNothingAndStaleHandlesAreHarmless) {
  auto node = root->add<Node>(NodeKind::Image);
  const auto early = clock.after(10, mark("early"));
  const auto timer = clock.after(100, mark("timer"));
  const auto tween = clock.tween(node, {.x = 100, .time = 200}, mark("tween"));
  const auto quick = clock.tween(node, {.alpha = 0, .time = 5}, mark("quick"));
  clock.advanceTo(50);  // early and quick are done: their handles are stale now
  clock.cancel(early);
  clock.cancel(quick);
  clock.cancel(timer);
  // The second cancel of the same timer meets a handle that the first one has just made stale.
  clock.cancel(timer);
  clock.cancel(tween);
  // Default-made handles, which no after or tween call returned, must be accepted too.
  clock.cancel(TimerHandle{});
  clock.cancel(TweenHandle{});
  const double xAtCancel = node->x;
  // The tween ran for 50 of its 200 ms, so x is 100 * 50 / 200 = 25. Cancelling leaves it there,
  // neither going back to 0 nor jumping to 100, as the check after the last advance confirms.
  EXPECT_DOUBLE_EQ(xAtCancel, 25);
  const auto later = clock.after(100, mark("later"));
  EXPECT_FALSE(clock.animating());
  EXPECT_EQ(clock.pendingTimers(), 1u);
  clock.advanceTo(1000);
  // "quick" was scheduled last of the first four but comes first, since due time goes before
  // scheduling order. "later" was asked for at 50 with a delay of 100, hence 150.
  EXPECT_EQ(log, (std::vector<std::string>{"quick@5", "early@10", "later@150"}));
  EXPECT_EQ(node->x, xAtCancel);
  clock.cancel(later);  // already fired
  EXPECT_EQ(clock.nextDue(), std::nullopt);
}

// ---- removed targets and owners -------------------------------------------------------------

enum class NodeRemoval { Itself, ParentGroup, ParentCleared };

const char* nameOf(NodeRemoval r) {
  // Indexed by the enum's value, so the names must stay in the order of the enumerators, and a new
  // enumerator needs an entry here.
  constexpr const char* kNames[] = {"Itself", "ParentGroup", "ParentCleared"};
  return kNames[static_cast<int>(r)];
}
void PrintTo(NodeRemoval r, std::ostream* os) {
  *os << nameOf(r);
}

// Sched already derives from ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SchedRemoved : public Sched, public ::testing::WithParamInterface<NodeRemoval> {
 protected:
  // Only Itself calls anything on the node. The other two act on its parent, so a node must also
  // count as removed when its group is taken away or emptied.
  void remove(const std::shared_ptr<Node>& n, Group& parent) {
    switch (GetParam()) {
      case NodeRemoval::Itself:
        n->removeSelf();
        break;
      case NodeRemoval::ParentGroup:
        parent.removeSelf();
        break;
      case NodeRemoval::ParentCleared:
        parent.clear();
        break;
    }
  }
};

// The test's own pointer keeps the node alive, so the tween has to stop because of the removal and
// not because its target has expired. x stays at 40, where 40 of the 100 ms had taken it.
TEST_P(SchedRemoved, TweenOfARemovedNodeStopsAndNeverCompletes) {
  auto group = root->add<Group>();
  auto node = group->add<Node>(NodeKind::Image);  // this test keeps it alive on purpose
  clock.tween(node, {.x = 100, .time = 100}, mark("tween"));
  clock.advanceTo(40);
  remove(node, *group);
  clock.advanceTo(500);
  EXPECT_TRUE(log.empty());
  EXPECT_DOUBLE_EQ(node->x, 40);
  EXPECT_FALSE(clock.animating());
  EXPECT_EQ(clock.nextDue(), std::nullopt);
}

TEST_P(SchedRemoved, TimerOfARemovedOwnerNeverFires) {
  auto group = root->add<Group>();
  auto owner = group->add<Node>(NodeKind::Image);
  clock.after(100, mark("owned"), owner);
  // Same due time but no owner: it must still fire, which shows that the removal silences the
  // owned timer alone.
  clock.after(100, mark("free"));
  remove(owner, *group);
  clock.advanceTo(500);
  EXPECT_EQ(log, std::vector<std::string>{"free@100"});
}

INSTANTIATE_TEST_SUITE_P(Ways, SchedRemoved,
                         ::testing::Values(NodeRemoval::Itself, NodeRemoval::ParentGroup,
                                           NodeRemoval::ParentCleared),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

// This owner never had a parent, so only its destruction can stop the timer. A clock that held a
// shared_ptr to the owner would keep it alive and let the timer fire.
TEST_F(Sched, TimerWhoseOwnerWasDestroyedNeverFires) {
  auto owner = std::make_shared<Node>(NodeKind::Image);
  clock.after(10, mark("owned"), owner);
  owner.reset();
  clock.advanceTo(20);
  EXPECT_TRUE(log.empty());
}

// ---- same instant ---------------------------------------------------------------------------

TEST_F(Sched, EverythingDueAtOneInstantRunsInSchedulingOrder) {
  auto node = root->add<Node>(NodeKind::Image);
  clock.after(100, mark("t1"));
  clock.tween(node, {.x = 5, .time = 100}, mark("tween"));
  clock.after(100, mark("t2"));
  clock.advanceTo(40);
  // Timers and tween completions share one order, so "tween" is expected between "t1" and "t2".
  // This one is due at 40 + 60 = 100 and goes last although it has the shortest delay.
  clock.after(60, mark("t3"));  // due at 100 too, scheduled last
  clock.advanceTo(99);
  EXPECT_TRUE(log.empty());
  clock.advanceTo(100);
  EXPECT_EQ(log, (std::vector<std::string>{"t1@100", "tween@100", "t2@100", "t3@100"}));
}

/// What a callback does to the clock while it runs, and what the log must show for it.
struct Reentry {
  const char* name;
  // Setup only schedules; the callbacks run later, in the test's advanceTo. They may keep
  // references to the clock, log and root, which live in the test body, but not to setup's own
  // locals.
  std::function<void(Scheduler&, std::vector<std::string>&, std::shared_ptr<Group>&)> setup;
  std::vector<std::string> expected;
};

void PrintTo(const Reentry& r, std::ostream* os) {
  *os << r.name;
}

class SchedReentry : public ::testing::TestWithParam<Reentry> {};

TEST_P(SchedReentry, CallbacksMayChangeTheClockWhileItRuns) {
  Scheduler clock;
  std::vector<std::string> log;
  auto root = std::make_shared<Group>();
  GetParam().setup(clock, log, root);
  clock.advanceTo(1000);
  EXPECT_EQ(log, GetParam().expected);
  // Holds for every case: cancelled timers and tweens with removed targets must leave nothing
  // pending either.
  EXPECT_EQ(clock.pendingTimers(), 0u);
  EXPECT_FALSE(clock.animating());
}

std::function<void()> note(Scheduler& c, std::vector<std::string>& log, std::string label) {
  return [&c, &log, label] { log.push_back(label + "@" + std::to_string(c.now())); };
}

const Reentry kReentries[] = {
    {"CancelsATimerDueAtTheSameTime",
     [](Scheduler& c, std::vector<std::string>& log, std::shared_ptr<Group>&) {
       // The canceller has to be scheduled before its victim to run first, so the handle does not
       // exist yet when the lambda is made. The shared holder is filled in afterwards and outlives
       // setup, which a local captured by reference would not.
       auto victim = std::make_shared<TimerHandle>();
       c.after(100, [&c, &log, victim] {
         log.push_back("canceller@" + std::to_string(c.now()));
         c.cancel(*victim);
       });
       *victim = c.after(100, note(c, log, "victim"));
       c.after(100, note(c, log, "bystander"));
     },
     {"canceller@100", "bystander@100"}},
    {"CancelsATweenEndingAtTheSameTime",
     [](Scheduler& c, std::vector<std::string>& log, std::shared_ptr<Group>& root) {
       auto victim = std::make_shared<TweenHandle>();
       c.after(100, [&c, victim] { c.cancel(*victim); });
       *victim =
           c.tween(root->add<Node>(NodeKind::Image), {.x = 1, .time = 100}, note(c, log, "victim"));
     },
     {}},
    {"SchedulesATimerForNow",
     [](Scheduler& c, std::vector<std::string>& log, std::shared_ptr<Group>&) {
       c.after(100, [&c, &log] {
         log.push_back("first@" + std::to_string(c.now()));
         // Due at once, at 100, but scheduled after "second", so it runs after it, within the same
         // advance and without the clock moving on.
         c.after(0, note(c, log, "zero"));
       });
       c.after(100, note(c, log, "second"));
     },
     {"first@100", "second@100", "zero@100"}},
    {"SchedulesATimerForLater",
     [](Scheduler& c, std::vector<std::string>& log, std::shared_ptr<Group>&) {
       c.after(100, [&c, &log] {
         log.push_back("first@" + std::to_string(c.now()));
         // 100 + 7 = 107, so a timer added in mid-advance must be sorted in behind "between" at
         // 105, even though the one advance goes straight to 1000.
         c.after(7, note(c, log, "later"));
       });
       c.after(105, note(c, log, "between"));
     },
     {"first@100", "between@105", "later@107"}},
    {"TweenCompletionRemovesItsOwnTarget",
     [](Scheduler& c, std::vector<std::string>& log, std::shared_ptr<Group>& root) {
       // A weak pointer, so that the callback does not itself keep the node alive and the removal
       // below can really destroy it while its own completion is running.
       std::weak_ptr<Node> target = root->add<Node>(NodeKind::Image);
       c.tween(target.lock(), {.alpha = 0, .time = 100}, [&c, &log, target] {
         log.push_back("done@" + std::to_string(c.now()));
         target.lock()->removeSelf();  // the last owner lets go here
       });
       c.after(100, note(c, log, "after"));
     },
     {"done@100", "after@100"}},
    {"TimerRemovesTheTargetOfATweenEndingAtTheSameTime",
     [](Scheduler& c, std::vector<std::string>& log, std::shared_ptr<Group>& root) {
       auto target = std::weak_ptr<Node>(root->add<Node>(NodeKind::Image));
       // Scheduled before the tween, so it runs first at 100. The tween is due at that same
       // instant but must then find its target gone and not complete.
       c.after(100, [&c, &log, target] {
         log.push_back("remover@" + std::to_string(c.now()));
         target.lock()->removeSelf();
       });
       c.tween(target.lock(), {.x = 9, .time = 100}, note(c, log, "tween"));
     },
     {"remover@100"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SchedReentry, ::testing::ValuesIn(kReentries),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sched, SettleRunsAfterEveryCallback) {
  auto node = root->add<Node>(NodeKind::Image);
  clock.settle = [this] { log.push_back("settle"); };
  clock.after(10, mark("t1"));
  clock.after(10, mark("t2"));
  // The node's movement on the way calls for no settle; the log has just one for the tween, after
  // its completion at 20.
  clock.tween(node, {.x = 1, .time = 20}, mark("tween"));
  clock.after(5, mark("gone"), root->add<Node>(NodeKind::Image));
  root->children().back()->removeSelf();  // its timer never runs, so nothing to settle
  clock.advanceTo(100);
  EXPECT_EQ(log,
            (std::vector<std::string>{"t1@10", "settle", "t2@10", "settle", "tween@20", "settle"}));
}

// ---- easing ---------------------------------------------------------------------------------

TEST_F(Sched, TheClockStopsAtItsMaximumAndLaterTimersNeverFallDue) {
  // Due exactly at the maximum, and it must fire: the last instant the clock can reach still
  // counts.
  clock.after(kClockMax, mark("last"));
  clock.after(std::numeric_limits<Millis>::max(), mark("never"));
  auto node = root->add<Node>(NodeKind::Image);
  clock.tween(node, {.x = 10.0, .time = std::numeric_limits<Millis>::max()}, mark("tween"));
  // The clock is asked to go beyond kClockMax and stops there, so the timer and the tween with the
  // longest delays stay pending and leave no entry in the log.
  clock.advanceTo(std::numeric_limits<Millis>::max());
  EXPECT_EQ(clock.now(), kClockMax);
  // Delays asked for at the maximum are added without overflowing and simply never come.
  clock.after(std::numeric_limits<Millis>::max(), mark("after the end"));
  clock.advanceTo(std::numeric_limits<Millis>::max());
  EXPECT_EQ(clock.now(), kClockMax);
  EXPECT_EQ(log, (std::vector<std::string>{"last@" + std::to_string(kClockMax)}));
}

// InOutQuad is 2t² in the first half and its mirror image in the second: 2 * 0.25² = 0.125 and 1 -
// 2 * 0.25² = 0.875. The scheduler's easing test relies on the same two points.
TEST(Easing, CurvesAtTheirKeyPoints) {
  struct Case {
    Easing e;
    double t, expected;
  };
  const Case cases[] = {
      {Easing::Linear, 0, 0},           {Easing::Linear, 0.25, 0.25},
      {Easing::Linear, 0.5, 0.5},       {Easing::Linear, 0.75, 0.75},
      {Easing::Linear, 1, 1},           {Easing::InOutQuad, 0, 0},
      {Easing::InOutQuad, 0.25, 0.125}, {Easing::InOutQuad, 0.5, 0.5},
      {Easing::InOutQuad, 0.75, 0.875}, {Easing::InOutQuad, 1, 1},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(ease(c.e, c.t), c.expected)
        << (c.e == Easing::Linear ? "Linear" : "InOutQuad") << " at " << c.t;
  }
}

}  // namespace
}  // namespace engine
