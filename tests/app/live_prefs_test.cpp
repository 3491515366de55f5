// Contrast and motion preferences that change while the game runs (a browser follows the
// system's): motion at once, colours on the current screen when nothing is lost by building it
// again, else on the next screen; a high contrast kept in its box holds.
#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

class LivePrefs : public GameTest {
 protected:
  void SetUp() override { start(); }

  void change(bool more, bool still = false) {
    rt().changePrefs({.moreContrast = more, .reducedMotion = still});
  }
  /// The question screen on show is coloured for high contrast (its quieted picture, its black
  /// level label), or in the standard way.
  void expectHighQuestion(bool high, const std::string& when) {
    EXPECT_EQ(find("backdrop") != nullptr, high) << when;
    auto* label = find<engine::Text>("levelLabel");
    ASSERT_NE(label, nullptr) << when;
    EXPECT_EQ(label->color, game().palette().levelLabel) << when;
    EXPECT_EQ(&game().palette(), &Palette::forContrast(high)) << when;
  }
};

TEST_F(LivePrefs, AnUntouchedQuestionTakesTheNewColoursAtOnceAndBack) {
  playTo(1);
  lines.clear();
  change(true);
  expectHighQuestion(true, "more contrast");
  EXPECT_EQ(lines, std::vector<std::string>{"trace: scene ques1 none"});  // said nothing again
  change(false);
  expectHighQuestion(false, "back to standard");
  wait(kUnseenTouchGuard);  // the answers are new
  answerRight();
  EXPECT_TRUE(sawLine("level: 1"));
}

TEST_F(LivePrefs, AQuestionPlayedOnKeepsItsColoursUntilTheNextScreen) {
  playTo(1);
  answerWrong();
  lines.clear();
  change(true);
  EXPECT_EQ(countLines("trace: scene"), 0);
  expectHighQuestion(false, "the wrong answer's screen");
  tapOn("hint");  // lifts the cover
  answerRight();
  EXPECT_EQ(find<engine::Text>("text1")->color, Palette::highContrast().praise);
  wait(2000);
  tapOn("answer1");  // NEXT
  wait(500 + kUnseenTouchGuard);
  expectHighQuestion(true, "question 2");
}

TEST_F(LivePrefs, AKeptHighContrastHoldsWhateverTheSystemSays) {
  highContrast = true;
  start();
  playTo(1);
  change(false);
  expectHighQuestion(true, "the system asks for standard colours");
}

TEST_F(LivePrefs, LessMotionAppliesToTheNextCelebrationAndMotionComesBack) {
  playTo(1);
  change(false, true);
  answerRight();
  wait(1000);
  EXPECT_DOUBLE_EQ(find("star2")->x, find("outline2")->x);
  EXPECT_FALSE(find("flash2")->visible);
  change(false, false);
  wait(1000);
  tapOn("answer1");  // NEXT
  wait(500 + kUnseenTouchGuard);
  answerRight();
  EXPECT_NE(find("star2")->y, find("outline2")->y);  // flying in from below
}

}  // namespace
}  // namespace zorelle::test
