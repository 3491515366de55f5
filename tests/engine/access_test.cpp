// The access tree collected from the stage, the announcer, and the keyboard focus.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/access/access.hpp"
#include "engine/access/announcer.hpp"
#include "engine/display/objects.hpp"
#include "engine/display/stage.hpp"
#include "engine/input/touch.hpp"
#include "support/fake_metrics.hpp"

namespace engine {
namespace {

using zorelle::test::FakeMetrics;

/// Records what a backend is handed.
struct RecordingPresenter : AccessPresenter {
  void show(const AccessTree& t) override { trees.push_back(t); }
  void say(std::string_view m) override { said.emplace_back(m); }
  void opened(std::string_view m) override { said.push_back("open " + std::string(m)); }
  void pressBegan() override { said.emplace_back("press"); }
  void focused(const AccessNode& b, bool byKey) override {
    said.push_back((byKey ? "key " : "auto ") + b.name);
  }
  std::vector<AccessTree> trees;
  std::vector<std::string> said;
};

Semantics as(Role role, const std::string& name) {
  Semantics s;
  s.role = role;
  s.name = name;
  return s;
}

std::shared_ptr<ImageButton> button(Group& g, const std::string& name, const std::string& label,
                                    double left, double top) {
  auto b = g.add<ImageButton>("b.png", left, top, 100, 50, [](Phase) {});
  b->name = name;
  b->semantics = as(Role::Button, label);
  return b;
}

class AccessTreeTest : public ::testing::Test {
 protected:
  FakeMetrics metrics;
  Stage stage{800, 1200, metrics};
  std::shared_ptr<Group> screen = stage.screens().add<Group>();
  Viewport vp = Viewport::fit(400, 600, 800, 1200);  // half scale

  void SetUp() override { screen->name = "ques1"; }
  std::vector<std::string> labels() {
    std::vector<std::string> out;
    for (const auto& a : collectAccessTree(stage, vp)) out.push_back(a.name);
    return out;
  }
};

TEST_F(AccessTreeTest, LiveObjectsWithRolesInDrawingOrderWithPixelRectsAndGroups) {
  auto heading = screen->add<Text>("Who?", "f", 20, Color{});
  heading->x = 400;
  heading->y = 100;
  heading->semantics = as(Role::Heading, "Question 1 of 50: Who?");
  screen->add<Image>("decor.png", 800, 1200);  // no role: not in the tree
  auto a = button(*screen, "answer1", "A: One", 100, 300);
  auto b = button(*screen, "answer2", "B: Two", 100, 400);
  a->semantics.group = b->semantics.group = "Who?";
  b->enabled = false;
  auto hidden = button(*screen, "hidden", "Hidden", 0, 0);
  hidden->visible = false;
  auto faded = button(*screen, "faded", "Faded", 0, 0);
  faded->alpha = 0;
  auto gone = button(*screen, "gone", "Gone", 0, 0);
  gone->removeSelf();
  auto dialog = stage.overlays().add<Group>();
  dialog->name = "reward";
  dialog->semantics = as(Role::Dialog, "Out of lifelines");
  auto panel = dialog->add<RoundedRect>(400, 300, 20, Color{});
  panel->x = 350;
  panel->y = 600;
  dialog->add<RoundedRect>(2000, 2000, 0, Color{})->visible = false;
  button(*dialog, "play", "Play", 300, 600);

  const auto t = collectAccessTree(stage, vp);
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[0].name, "Question 1 of 50: Who?");
  EXPECT_EQ(t[0].role, Role::Heading);
  EXPECT_EQ(t[1].role, Role::Group);
  EXPECT_EQ(t[1].name, "Who?");
  EXPECT_EQ(t[2].name, "A: One");
  EXPECT_EQ(t[2].parent, 1);
  EXPECT_EQ(t[2].key, "ques1/answer1");
  EXPECT_EQ(t[3].parent, 1);
  EXPECT_FALSE(t[3].enabled);
  // Pixels through the viewport: 100..200 x 300..350 at half scale.
  EXPECT_EQ(t[2].rect.left, 50);
  EXPECT_EQ(t[2].rect.top, 150);
  EXPECT_EQ(t[2].rect.right, 100);
  EXPECT_EQ(t[2].rect.bottom, 175);
  // The group covers both answers.
  EXPECT_EQ(t[1].rect.top, 150);
  EXPECT_EQ(t[1].rect.bottom, 225);
  EXPECT_EQ(t[4].role, Role::Dialog);
  EXPECT_EQ(t[5].name, "Play");
  EXPECT_EQ(t[5].parent, 4);
  // The dialog covers its panel, and so its button (pixels 150..200 x 300..325).
  EXPECT_EQ(t[4].rect.left, 75);
  EXPECT_EQ(t[4].rect.top, 225);
  EXPECT_EQ(t[4].rect.right, 275);
  EXPECT_EQ(t[4].rect.bottom, 375);
}

TEST_F(AccessTreeTest, HandedToThePresenterOnlyWhenItChanges) {
  RecordingPresenter p;
  Access access(stage, &p);
  auto a = button(*screen, "start", "Start", 100, 100);
  access.refresh(vp);
  access.refresh(vp);
  EXPECT_EQ(p.trees.size(), 1u);
  a->enabled = false;
  access.refresh(vp);
  ASSERT_EQ(p.trees.size(), 2u);
  EXPECT_FALSE(p.trees[1][0].enabled);
  access.refresh(Viewport::fit(800, 1200, 800, 1200));  // a resize moves every rectangle
  EXPECT_EQ(p.trees.size(), 3u);
  a->removeSelf();
  access.refresh();
  ASSERT_EQ(p.trees.size(), 4u);
  EXPECT_TRUE(p.trees[3].empty());
}

/// Counts the texts measured.
struct CountingMetrics : FakeMetrics {
  double width(std::string_view font, double size, std::string_view text) override {
    ++widths;
    return FakeMetrics::width(font, size, text);
  }
  int widths = 0;
};

/// A presenter that only speaks, as the desktop's does.
struct SpeakingPresenter : RecordingPresenter {
  bool readsPlaces() const override { return false; }
};

TEST(AccessPlaces, TextsAreMeasuredWhenTheTreeIsAskedForOnceEachAndAgainWhenTheyChange) {
  CountingMetrics metrics;
  Stage stage{800, 1200, metrics};
  auto screen = stage.screens().add<Group>();
  auto heading = screen->add<Text>("Who?", "f", 20, Color{});
  heading->semantics = as(Role::Heading, "Who?");
  auto box = screen->add<TextBox>("one two three four", "f", 20, Color{}, 100);
  box->semantics = as(Role::Text, "one two three four");
  auto dialog = stage.overlays().add<Group>();
  dialog->semantics = as(Role::Dialog, "Sure?");
  dialog->add<Text>("Sure?", "f", 40, Color{})->y = 500;
  const auto vp = Viewport::fit(800, 1200, 800, 1200);

  SpeakingPresenter speaking;
  Access access(stage, &speaking);
  for (int i = 0; i < 5; ++i) access.refresh(vp);
  EXPECT_EQ(metrics.widths, 0);  // nobody has read a place yet
  const auto& tree = access.tree();
  ASSERT_EQ(tree.size(), 3u);
  EXPECT_EQ(tree[0].w, 40);        // 4 glyphs of 10
  EXPECT_EQ(tree[1].h, 2 * 25.0);  // "one two", "three four"
  EXPECT_EQ(tree[2].h, 50);        // the dialog covers its text
  const int once = metrics.widths;
  EXPECT_GT(once, 0);
  access.tree();
  access.refresh(vp);
  access.tree();
  stage.drawList();
  EXPECT_EQ(metrics.widths, once);  // measured texts are reused, by the drawing too

  heading->text = "Who is it?";
  box->width = 1000;
  access.refresh(vp);
  EXPECT_EQ(access.tree()[0].w, 100);
  EXPECT_EQ(access.tree()[1].h, 25);

  // A presenter that shows places is handed them with every change.
  RecordingPresenter showing;
  Access shown(stage, &showing);
  shown.refresh(vp);
  ASSERT_EQ(showing.trees.size(), 1u);
  EXPECT_EQ(showing.trees[0][0].w, 100);
  EXPECT_EQ(showing.trees[0][2].h, 50);
}

TEST(Announcer, GroupsMessagesByPressAndSaysEachOnceAPress) {
  std::ostringstream out;
  Console console([&out](std::string_view line) { out << line << '\n'; });
  console.setTracing(true);
  RecordingPresenter p;
  Announcer a(console, &p);
  // Before any press, and a screen said again (built afresh) with no press between.
  for (const char* m : {"Title", "Title", ""}) a.say(m, Said::Opening);
  a.pressBegan();
  // One press: an outcome and the screen it opens, and the outcome again within it.
  a.say("Skipped.");
  a.say("Correct! Wow!", Said::Opening);
  a.say("Skipped.");
  a.say("Next is ready.");
  // A later press may say what an earlier one said: a dialog opened again.
  a.pressBegan();
  a.say("Skipped.");
  EXPECT_EQ(p.said,
            (std::vector<std::string>{"open Title", "press", "Skipped.", "open Correct! Wow!",
                                      "Next is ready.", "press", "Skipped."}));
  EXPECT_EQ(out.str(),
            "trace: say \"Title\"\ntrace: say \"Skipped.\"\ntrace: say \"Correct! "
            "Wow!\"\ntrace: say \"Next is ready.\"\ntrace: say \"Skipped.\"\n");
}

TEST_F(AccessTreeTest, FocusMovesThroughTheTopScopeAndWrapsAndPressesThroughTouch) {
  RecordingPresenter p;
  Access access(stage, &p);
  int pressed = 0;
  auto one = button(*screen, "one", "One", 0, 0);
  auto two = button(*screen, "two", "Two", 0, 100);
  auto off = button(*screen, "off", "Off", 0, 200);
  off->enabled = false;
  two->onTouch = [&](Phase ph) { pressed += ph == Phase::Began; };
  access.refresh(vp);
  EXPECT_EQ(access.focused(), nullptr);  // a new screen's focus is on none of its buttons
  EXPECT_FALSE(access.shown());
  EXPECT_FALSE(access.keyAction("enter").button);  // Enter keeps its own meaning until then
  EXPECT_TRUE(p.said.empty());

  access.move(+1);  // the first Tab shows the focus on the first button
  EXPECT_EQ(access.focused(), one);
  access.move(+1);
  EXPECT_EQ(access.focused(), two);
  access.move(+1);  // the disabled one is passed over; wraps round
  EXPECT_EQ(access.focused(), one);
  access.move(-1);
  EXPECT_EQ(access.focused(), two);
  EXPECT_EQ(p.said, (std::vector<std::string>{"key One", "key Two", "key One", "key Two"}));

  TouchInput touch(stage);
  const auto enter = access.keyAction("enter");
  ASSERT_EQ(enter.button, two);
  EXPECT_TRUE(touch.press(enter.button));
  EXPECT_EQ(pressed, 1);
  touch.release();

  // A dialog opening takes the focus off the screen's buttons and onto none of its own, even
  // with the focus shown: Enter is the dialog's own until a Tab, which stays inside it.
  auto dialog = stage.overlays().add<Group>();
  dialog->semantics = as(Role::Dialog, "Sure?");
  auto yes = button(*dialog, "yes", "Yes", 0, 0);
  auto no = button(*dialog, "no", "No", 0, 100);
  access.refresh();
  EXPECT_EQ(access.focused(), nullptr);
  EXPECT_FALSE(access.keyAction("enter").button);
  EXPECT_EQ(p.said.back(), "key Two");  // nothing said for a button
  access.move(-1);                      // from none, Shift+Tab goes to the last
  EXPECT_EQ(access.focused(), no);
  access.move(+1);  // round inside the dialog
  EXPECT_EQ(access.focused(), yes);
  access.move(+1);
  EXPECT_EQ(access.focused(), no);
  // Closed again: back to the button it was opened from; a focused button taken away hands
  // the focus to the one in its place.
  dialog->removeSelf();
  access.refresh();
  EXPECT_EQ(access.focused(), two);
  two->removeSelf();
  access.refresh();
  EXPECT_EQ(access.focused(), one);
  // The ring follows it, in the engine's own marks.
  const auto& ring = static_cast<const Group&>(*stage.marks().children().front());
  EXPECT_TRUE(ring.visible);
  EXPECT_EQ(ring.children().size(), 8u);
}

TEST_F(AccessTreeTest, APageThatKeepsTheFocusLeadsTheEnginesRuleAndRing) {
  RecordingPresenter p;
  Access access(stage, &p);
  auto one = button(*screen, "one", "One", 0, 0);
  auto two = button(*screen, "two", "Two", 0, 100);
  access.refresh(vp);
  const auto& ring = static_cast<const Group&>(*stage.marks().children().front());
  // The page's focus on a heading, or on a button it has not shown: Enter is the screen's.
  access.focusOn("", false);
  EXPECT_EQ(access.focused(), nullptr);
  access.focusOn("ques1/two", false);
  EXPECT_EQ(access.focused(), two);
  EXPECT_FALSE(access.keyAction("enter").button);
  EXPECT_FALSE(ring.visible);
  // Shown (a Tab, a screen reader): Enter and Space press it, and the ring is drawn.
  access.focusOn("ques1/two", true);
  EXPECT_EQ(access.keyAction("space").button, two);
  EXPECT_TRUE(ring.visible);
  // A new screen places no focus of the engine's own; the page says where it went.
  auto again = button(*screen, "three", "Three", 0, 200);
  two->removeSelf();
  access.refresh();
  EXPECT_EQ(access.focused(), nullptr);
  EXPECT_FALSE(access.keyAction("enter").button);
  EXPECT_FALSE(ring.visible);
  // A button built afresh under the same key keeps the page's focus.
  access.focusOn("ques1/one", true);
  one->removeSelf();
  auto rebuilt = button(*screen, "one", "One", 0, 0);
  access.refresh();
  EXPECT_EQ(access.focused(), rebuilt);
  EXPECT_TRUE(p.said.empty());  // the page's reader says the focus, not the engine
}

}  // namespace
}  // namespace engine
