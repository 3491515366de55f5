// Touch dispatch: which button a press reaches, who gets the release, and handlers that
// change the display under the dispatcher's feet.
#include "engine/input/touch.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/display/objects.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/text_metrics.hpp"
#include "support/fake_metrics.hpp"
#include "support/phase_name.hpp"

namespace engine {
namespace {

using zorelle::test::FakeMetrics;

using zorelle::test::phaseName;

class Touch : public ::testing::Test {
 protected:
  /// A 100 x 100 button with its top-left corner at (left, top) that logs "name:phase".
  std::shared_ptr<ImageButton> button(Group& g, const std::string& name, double left = 0,
                                      double top = 0, std::function<void(Phase)> also = {}) {
    // The log entry is written before the extra handler is called, so whatever that handler logs
    // or removes comes after "name:phase". The name and handler are copied into the closure, which
    // outlives this call.
    auto b = g.add<ImageButton>(name + ".png", left, top, 100, 100, [this, name, also](Phase p) {
      log.push_back(name + ":" + phaseName(p));
      if (also) also(p);
    });
    b->name = name;
    return b;
  }
  // Press and release at one point with no move between, so a button that takes it logs "began"
  // and "ended" and no "moved".
  void tap(double x, double y) {
    touch.down(x, y);
    touch.up(x, y);
  }

  FakeMetrics metrics;
  // Members are built in the order declared: the stage needs the metrics, the dispatcher needs the
  // stage, and the screen group is added to the stage. Reordering them would use an object before
  // it exists.
  Stage stage{640, 960, metrics};
  TouchInput touch{stage};
  std::vector<std::string> log;
  std::shared_ptr<Group> screen = stage.screens().add<Group>();
};

TEST_F(Touch, TopmostEnabledButtonUnderThePointTakesThePress) {
  button(*screen, "low");
  button(*screen, "high", 50, 50);  // overlaps low's lower-right quarter
  // "low" covers 0 to 100 and "high" 50 to 150 on both axes. (75, 75) lies in both and goes to the
  // one on top; (25, 25) lies in "low" alone.
  tap(75, 75);
  tap(25, 25);
  tap(300, 300);  // nothing there
  EXPECT_EQ(log, (std::vector<std::string>{"high:began", "high:ended", "low:began", "low:ended"}));
}

TEST_F(Touch, ScaledAndMirroredButtonsTakeTouchesWhereTheyAreDrawn) {
  auto b = button(*screen, "b");  // centred on (50, 50)
  b->scale(-2, 2);                // now 200 x 200 about that centre
  // The scaled button reaches 100 from its centre at (50, 50), so it spans -50 to 150. (-40, 140)
  // is inside and (-60, 50) just outside, which is why one pair is logged.
  tap(-40, 140);
  tap(-60, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"b:began", "b:ended"}));
}

/// Things drawn above a button that must not swallow a press meant for it.
struct Cover {
  const char* name;
  // Called after the button was added to the same group, so whatever it adds lies above that
  // button.
  std::function<void(Group&)> add;
};

void PrintTo(const Cover& c, std::ostream* os) {
  *os << c.name;
}

class TouchPassesThrough : public Touch, public ::testing::WithParamInterface<Cover> {};

TEST_P(TouchPassesThrough, ToTheButtonBeneath) {
  button(*screen, "below");
  GetParam().add(*screen);
  tap(50, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"below:began", "below:ended"}));
}

// Each cover reaches the tapped point (50, 50). The 500 x 500 image, for one, is centred on (50,
// 0) and spans -200 to 300 across and -250 to 250 down, so the press passes through it and not
// beside it.
const Cover kCovers[] = {
    {"DisabledButton",
     [](Group& g) {
       g.add<ImageButton>("x.png", 0, 0, 100, 100, [](Phase) {
          ADD_FAILURE() << "disabled got a touch";
        })->enabled = false;
     }},
    {"HiddenButton",
     [](Group& g) {
       g.add<ImageButton>("x.png", 0, 0, 100, 100, [](Phase) {
          ADD_FAILURE() << "hidden got a touch";
        })->visible = false;
     }},
    {"ButtonInHiddenGroup",
     [](Group& g) {
       // The button's own visible flag stays true here; it is hidden through its group alone, so
       // the dispatcher has to look at the ancestors too.
       auto h = g.add<Group>();
       h->visible = false;
       h->add<ImageButton>("x.png", 0, 0, 100, 100,
                           [](Phase) { ADD_FAILURE() << "hidden got a touch"; });
     }},
    {"ButtonWithoutHandler",
     [](Group& g) { g.add<ImageButton>("x.png", 0, 0, 100, 100, nullptr); }},
    {"Image", [](Group& g) { g.add<Image>("x.png", 500, 500)->x = 50; }},
    {"Text", [](Group& g) { g.add<Text>("big words here", "font", 200, Color{})->x = 50; }},
    {"TextBox", [](Group& g) { g.add<TextBox>("big words here", "font", 200, Color{}, 500); }},
    {"Rect", [](Group& g) { g.add<RoundedRect>(500, 500, 10, Color{}); }},
};

INSTANTIATE_TEST_SUITE_P(Covers, TouchPassesThrough, ::testing::ValuesIn(kCovers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Touch, OnlyTheButtonThatTookThePressGetsTheRelease) {
  struct Case {
    double upX, upY;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {50, 50, {"a:began", "a:ended"}},
      {99, 1, {"a:began", "a:ended"}},         // still on its edge
      {500, 500, {"a:began", "a:cancelled"}},  // nothing there
      {250, 50, {"a:began", "a:cancelled"}},   // over b, which gets nothing
  };
  button(*screen, "a");
  button(*screen, "b", 200, 0);
  for (const auto& c : cases) {
    // The two buttons serve all the cases, so the log must be emptied for each one.
    log.clear();
    touch.down(50, 50);
    touch.move(c.upX, c.upY);
    touch.up(c.upX, c.upY);
    auto expected = c.expected;
    // The table leaves out the move, which is the same in all cases. It goes in at index 1,
    // between "began" and the final phase: "a" gets it even when the point is off the button.
    expected.insert(expected.begin() + 1, "a:moved");
    EXPECT_EQ(log, expected) << "up at " << c.upX << "," << c.upY;
  }
}

TEST_F(Touch, ReleaseAfterTheHiddenButtonIsCancelled) {
  button(*screen, "a");
  touch.down(50, 50);
  // A hidden button still hears about the end of its press, as "cancelled", though the release is
  // at the same point. This differs from a removed or disabled one, which hears nothing more.
  screen->visible = false;
  touch.up(50, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"a:began", "a:cancelled"}));
}

struct Gone {
  const char* name;
  std::function<void(ImageButton&, Group&)> change;
};

void PrintTo(const Gone& g, std::ostream* os) {
  *os << g.name;
}

class TouchReleaseLost : public Touch, public ::testing::WithParamInterface<Gone> {};

TEST_P(TouchReleaseLost, WhenTheButtonGoesBetweenPressAndRelease) {
  auto a = button(*screen, "a");       // held here too: the release must be lost all the same
  button(stage.screens(), "beneath");  // the spot is not left empty
  // "beneath" was added to the screens after this group and so lies above it. Moving the group to
  // the front lets "a" take the press.
  screen->toFront();
  touch.down(50, 50);
  GetParam().change(*a, *screen);
  touch.move(50, 50);
  touch.up(50, 50);
  // Neither the move nor the release may reach "a" after the change, and "beneath" must not
  // inherit them although it is now the button under the point.
  EXPECT_EQ(log, std::vector<std::string>{"a:began"});
}

const Gone kGone[] = {
    {"Removed", [](ImageButton& b, Group&) { b.removeSelf(); }},
    {"Disabled", [](ImageButton& b, Group&) { b.enabled = false; }},
    {"GroupRemoved", [](ImageButton&, Group& g) { g.removeSelf(); }},
    {"GroupCleared", [](ImageButton&, Group& g) { g.clear(); }},
    {"HandlerDropped", [](ImageButton& b, Group&) { b.onTouch = nullptr; }},
};

INSTANTIATE_TEST_SUITE_P(Ways, TouchReleaseLost, ::testing::ValuesIn(kGone),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Touch, HandlerMayRemoveItsOwnButtonOrGroupWhileItRuns) {
  for (bool wholeGroup : {false, true}) {
    log.clear();
    auto g = stage.screens().add<Group>();
    std::weak_ptr<Group> weakGroup = g;
    // Both pointers in the handler are weak: a shared one stored in the button's own handler would
    // keep the button alive and hide a lifetime mistake.
    std::weak_ptr<ImageButton> weakButton;
    auto b = button(*g, "self", 0, 0, [&, wholeGroup](Phase) {
      if (wholeGroup) {
        weakGroup.lock()->removeSelf();
      } else {
        weakButton.lock()->removeSelf();
      }
      // Reaches the log through the closure's captured fixture pointer after the button has left
      // the display. The closure must therefore survive until the handler returns, even with its
      // last owner gone.
      log.push_back("still running");
    });
    weakButton = b;
    b.reset();
    g.reset();  // the display is the only owner: removal really lets go
    touch.settle = [&] { log.push_back("settle"); };
    tap(50, 50);
    tap(50, 50);  // gone: nothing there any more
    // One "began" and one "settle" cover both taps: the first release has no button left to go to,
    // and the second tap finds none.
    EXPECT_EQ(log, (std::vector<std::string>{"self:began", "still running", "settle"}))
        << (wholeGroup ? "group" : "button");
    EXPECT_TRUE(weakButton.expired());
    // Removing the button alone leaves its empty group in the stage, so the group expires just in
    // the run that removes it.
    EXPECT_EQ(weakGroup.expired(), wholeGroup);
  }
}

TEST_F(Touch, OverlaysAreAboveEveryScreen) {
  auto overlay = stage.overlays().add<Group>();
  button(*overlay, "overlay");
  button(*screen, "screen");  // added later, still beneath
  tap(50, 50);
  // With the overlay hidden the same tap reaches the screen's button, which shows that it was
  // covered before and not out of reach.
  overlay->visible = false;
  tap(50, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"overlay:began", "overlay:ended", "screen:began",
                                           "screen:ended"}));
}

TEST_F(Touch, BlockedStopsPresses) {
  button(*screen, "a");
  bool blocked = true;
  // The closure reads the variable by reference, so changing it below takes effect at the next
  // press without setting the hook again.
  touch.blocked = [&] { return blocked; };
  tap(50, 50);
  EXPECT_TRUE(log.empty());
  blocked = false;
  tap(50, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"a:began", "a:ended"}));
}

TEST_F(Touch, SettleRunsAfterEveryHandler) {
  button(*screen, "a");
  touch.settle = [&] { log.push_back("settle"); };
  touch.down(50, 50);
  touch.move(60, 60);
  touch.up(500, 500);
  touch.down(500, 500);  // no button: no handler, nothing to settle
  touch.up(500, 500);
  // Three phases reached the handler, so there are three settles, the last after a cancelled
  // release. The press on empty space adds none.
  EXPECT_EQ(log, (std::vector<std::string>{"a:began", "settle", "a:moved", "settle", "a:cancelled",
                                           "settle"}));
}

}  // namespace
}  // namespace engine
