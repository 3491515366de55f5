// A screen that takes a new shape (a phone turned, a browser resized) through the real game:
// what is built afresh at once, what keeps its layout until it is left, and what a change of
// screen under way does with it.
#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

class Reshape : public GameTest {
 protected:
  // 750x1334 lays out 800x1423; the landscape tablet's area is 900x1200.
  void SetUp() override { start(); }

  /// The full-screen art of the current screen is laid out for a content area of w x h.
  void expectArtFor(const std::string& name, double w, double h) {
    auto* art = find<engine::Image>(name);
    ASSERT_NE(art, nullptr) << name;
    EXPECT_EQ(art->width, w) << name;
    EXPECT_EQ(art->height, h) << name;
    EXPECT_EQ(art->x, w / 2) << name;
  }
  void expectStage(double w, double h) {
    EXPECT_EQ(rt().stage.width(), w);
    EXPECT_EQ(rt().stage.height(), h);
  }
};

TEST_F(Reshape, TheTitleIsBuiltAfreshAtOnceAndStartStillPlays) {
  game().reshape(900, 1200);
  expectStage(900, 1200);
  expectArtFor("bgTitle", 900, 1200);
  auto* start = find<engine::ImageButton>("start");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->x, 450);
  EXPECT_EQ(start->y, 1200 - 257 + 60);
  EXPECT_EQ(countLines("trace: scene start none"), 2);
  tapOn("start");
  EXPECT_TRUE(sawLine("trace: scene ques1 fade 200"));
  wait(250);
  expectArtFor("background", 900, 1200);
}

TEST_F(Reshape, TheSameShapeAgainBuildsNothing) {
  game().reshape(800, 1423);
  EXPECT_EQ(countLines("trace: scene"), 1);
}

TEST_F(Reshape, AnUntouchedQuestionIsBuiltAfreshAndAnsweredAsBefore) {
  playTo(1);
  lines.clear();
  game().reshape(900, 1200);
  expectStage(900, 1200);
  expectArtFor("background", 900, 1200);
  EXPECT_EQ(lines, std::vector<std::string>{"trace: scene ques1 none"});
  wait(kUnseenTouchGuard);  // the answers are new, in new places
  answerRight();
  EXPECT_TRUE(sawLine("level: 1"));
}

TEST_F(Reshape, AQuestionWithAHintShownKeepsItsLayoutUntilItIsLeft) {
  playTo(1);
  tapOn("hint");
  ASSERT_NE(find("hintText"), nullptr);
  game().reshape(900, 1200);
  // Nothing spent is lost: the hint stays, laid out and drawn for the old shape.
  expectStage(800, 1423);
  expectArtFor("background", 800, 1423);
  EXPECT_NE(find("hintText"), nullptr);
  // The celebration that follows is the first screen built for the new shape.
  answerRight();
  expectStage(900, 1200);
  expectArtFor("bg1", 900, 1200);
}

TEST_F(Reshape, TheCelebrationKeepsItsLayoutAndTheNextQuestionTakesTheShape) {
  playTo(1);
  answerRight();
  wait(500);
  const auto levels = countLines("level: ");
  game().reshape(900, 1200);
  expectStage(800, 1423);
  EXPECT_EQ(countLines("level: "), levels);  // the visit is not played again
  wait(2000);
  tapOn("answer1");  // NEXT
  // The fade's first half still shows the celebration on its own area.
  wait(100);
  expectStage(800, 1423);
  wait(400);
  expectStage(900, 1200);
  EXPECT_EQ(game().director.current(), "ques2");
  expectArtFor("background", 900, 1200);
}

TEST_F(Reshape, AShapeDuringAFadeAppliesWhenTheFadeEnds) {
  tapOn("start");
  wait(50);
  game().reshape(900, 1200);
  EXPECT_TRUE(game().director.changing());
  expectStage(800, 1423);
  wait(200);
  EXPECT_EQ(game().director.current(), "ques1");
  expectStage(900, 1200);
  expectArtFor("background", 900, 1200);
}

}  // namespace
}  // namespace zorelle::test
