// One frame of the engine, as every backend takes it: the clock advanced to the frame's time,
// then the access tree refreshed, then the draw list made and compared, once each.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/objects.hpp"
#include "engine/runtime.hpp"
#include "engine/storage/no_boxes.hpp"
#include "support/fake_metrics.hpp"

namespace engine {
namespace {

/// What the backend is handed: each tree as the button names it holds, and the clock's time
/// when it came.
struct Trees : AccessPresenter {
  void show(const AccessTree& t) override {
    std::string names;
    for (const auto& a : t) names += a.name + ";";
    shown.push_back(std::to_string(clock->now()) + " " + names);
  }
  void say(std::string_view) override {}
  void focused(const AccessNode&, bool) override {}
  const Scheduler* clock = nullptr;
  std::vector<std::string> shown;
};

bool draws(const DrawList& list, const std::string& source) {
  for (const auto& c : list) {
    if (c.source == source) return true;
  }
  return false;
}

class FrameStep : public ::testing::Test {
 protected:
  Trees trees;
  zorelle::test::FakeMetrics metrics;
  NoBoxes boxes{"no folder"};
  Runtime rt{RuntimeOptions{}, Platform{.metrics = metrics,
                                        .boxes = boxes,
                                        .advertIds = AdvertIds::Store,
                                        .assetProbe = {},
                                        .access = &trees,
                                        .prefs = {}}};
  Viewport vp = Viewport::fit(400, 600, 800, 1200);
  std::shared_ptr<Group> screen = rt.stage.screens().add<Group>();
  DrawList shown;

  void SetUp() override { trees.clock = &rt.scheduler; }

  /// A button the timer adds at `due`: in the tree by its name, drawn as NAME.png.
  void addAt(Millis due, const std::string& name, double top = 300) {
    rt.scheduler.after(due - rt.scheduler.now(), [this, name, top] {
      auto b = screen->add<ImageButton>(name + ".png", 100, top, 100, 50, [](Phase) {});
      b->name = name;
      b->semantics.role = Role::Button;
      b->semantics.name = name;
    });
  }
  /// One frame at `now` against what is on screen; what it draws goes on screen.
  Frame step(Millis now) {
    Frame f = rt.frameStep(now, vp, &shown);
    if (f.differs) shown = f.list;
    return f;
  }
};

// What a timer due at the frame's instant does is in that frame's tree and list; a timer due a
// millisecond later is in neither, and each changed tree reaches the backend once.
TEST_F(FrameStep, WhatFallsDueByTheFrameIsInItsTreeAndListAndNothingLater) {
  addAt(100, "early");
  addAt(101, "late", 400);

  Frame before = step(99);
  EXPECT_FALSE(draws(before.list, "early.png"));

  Frame at = step(100);
  EXPECT_TRUE(at.differs);
  EXPECT_TRUE(draws(at.list, "early.png"));
  EXPECT_FALSE(draws(at.list, "late.png"));
  EXPECT_EQ(trees.shown, (std::vector<std::string>{"100 early;"}));

  Frame next = step(101);
  EXPECT_TRUE(next.differs);
  EXPECT_TRUE(draws(next.list, "late.png"));
  EXPECT_EQ(trees.shown, (std::vector<std::string>{"100 early;", "101 early;late;"}));
}

// The list is made after the tree: the focus ring that the refresh moves onto the button in
// the place of a focused one taken away is drawn in the same frame, where that button is.
TEST_F(FrameStep, TheFocusRingTheRefreshPlacesIsInTheSameFramesList) {
  rt.access.setSpeaking(true);
  addAt(10, "first");
  addAt(10, "second", 400);
  step(10);
  rt.access.move(+1);
  ASSERT_NE(rt.access.focused(), nullptr);
  rt.scheduler.after(40, [this] { rt.access.focused()->removeSelf(); });
  Frame f = step(50);
  EXPECT_EQ(f.list, rt.stage.drawList()) << "the list was made before the tree was refreshed";
  ASSERT_NE(rt.access.focused(), nullptr);
  EXPECT_EQ(rt.access.focused()->name, "second");
}

// A frame where nothing moved differs in nothing and hands no tree over; a tween half way is
// drawn half way, at the frame's own time.
TEST_F(FrameStep, AStillFrameDiffersInNothingAndATweenIsWhereTheClockSaysItIs) {
  auto star = screen->add<Image>("star.png", 10, 10);
  step(0);
  const auto treesBefore = trees.shown.size();
  EXPECT_FALSE(step(40).differs);
  EXPECT_EQ(trees.shown.size(), treesBefore);

  rt.scheduler.tween(star, TweenTo{.x = 200, .time = 200});  // from x 0 at 40 to 200 at 240
  Frame half = step(140);
  EXPECT_TRUE(half.differs);
  ASSERT_TRUE(draws(half.list, "star.png"));
  for (const auto& c : half.list) {
    if (c.source == "star.png") {
      EXPECT_DOUBLE_EQ(c.cx, 100);
    }
  }
}

// With no list on screen (the headless game between its pictures) the clock and the tree still
// move, and no list is made.
TEST_F(FrameStep, WithNoListShownTheClockAndTreeStillMove) {
  addAt(20, "early");
  Frame f = rt.frameStep(20, vp, nullptr);
  EXPECT_TRUE(f.list.empty());
  EXPECT_FALSE(f.differs);
  EXPECT_EQ(rt.scheduler.now(), 20);
  EXPECT_EQ(trees.shown, (std::vector<std::string>{"20 early;"}));
}

}  // namespace
}  // namespace engine
