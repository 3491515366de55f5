// The change of screens and the discard schedule, played through the headless game.
#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

class SceneFlow : public GameTest {
 protected:
  void SetUp() override { start(); }
  int loadedQuestions() {
    int n = 0;
    for (int q = 1; q <= 50; ++q) n += game().director.loaded("ques" + std::to_string(q));
    return n;
  }
};

TEST_F(SceneFlow, LaunchShowsTheTitleScreenAtOnce) {
  EXPECT_EQ(game().director.current(), "start");
  EXPECT_FALSE(game().director.changing());
  EXPECT_TRUE(sawLine("trace: scene start none"));
  EXPECT_EQ(countLines("trace: scene"), 1);
  // The title screen's creation discarded 51 screens, none of them loaded.
  EXPECT_EQ(loadedQuestions(), 0);
  EXPECT_FALSE(game().director.loaded("next"));
  EXPECT_FALSE(game().state().level.has_value());
}

TEST_F(SceneFlow, StartFadesToQuestionOneAndForgetsTheTitle) {
  downOn("start");
  upOn("start");
  EXPECT_TRUE(sawLine("trace: scene ques1 fade 200"));
  // Question 1 is loaded (level set) before the fade shows it; the title is already gone.
  EXPECT_EQ(game().state().level, 1);
  EXPECT_FALSE(game().director.loaded("start"));
  EXPECT_TRUE(game().director.changing());
  wait(199);
  EXPECT_TRUE(game().director.changing());
  wait(1);
  EXPECT_EQ(game().director.current(), "ques1");
  EXPECT_FALSE(game().director.changing());
  EXPECT_NE(find("answer1"), nullptr);
}

TEST_F(SceneFlow, DuringTheFadeOnlyWhatCreationBuiltIsShown) {
  tapOn("start");
  wait(150);
  auto* view = rt().stage.screens().children().back().get();
  ASSERT_EQ(view->name, "ques1");
  std::vector<std::string> built;
  for (auto& c : static_cast<engine::Group*>(view)->children()) built.push_back(c->name);
  EXPECT_EQ(built, (std::vector<std::string>{"background", "portrait", "levelLabel"}));
  wait(50);
  EXPECT_NE(find("prompt"), nullptr);
}

TEST_F(SceneFlow, RightAnswerOnSevenGoesToTheCelebrationAndOnToEight) {
  playTo(7);
  lines.clear();
  answerRight();
  EXPECT_EQ(game().director.current(), "next");
  EXPECT_TRUE(sawLine("trace: scene next none"));
  EXPECT_FALSE(game().director.loaded("ques7"));
  EXPECT_TRUE(sawLine("level: 7"));
  wait(2000);
  tapOn("answer1");
  EXPECT_TRUE(sawLine("trace: scene ques8 fade 500"));
  EXPECT_EQ(game().state().level, 8);
  wait(500);
  EXPECT_EQ(game().director.current(), "ques8");
}

TEST_F(SceneFlow, CelebrationIsCreatedOnceAndKeptUntilTheTitleReturns) {
  playTo(4);
  EXPECT_EQ(game().director.creations("next"), 1);
  EXPECT_TRUE(game().director.loaded("next"));
}

TEST_F(SceneFlow, AfterFiftyTheFinalDialogLeadsStraightToQuestionOne) {
  playTo(50);
  answerRight();
  wait(2000);
  tapOn("answer1");
  ASSERT_NE(find("reward_group"), nullptr);
  lines.clear();
  downOn("no");
  EXPECT_TRUE(sawLine("trace: scene ques1 fade 500"));
  wait(500);
  EXPECT_EQ(game().director.current(), "ques1");
  EXPECT_EQ(game().state().level, 1);
  EXPECT_EQ(countLines("trace: scene start"), 0);
  // A clean first question, whatever happened before.
  for (int k = 1; k <= 4; ++k) {
    auto* b = find<engine::ImageButton>("answer" + std::to_string(k));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->enabled);
    EXPECT_FALSE(b->tint.has_value());
  }
  EXPECT_EQ(find("shade"), nullptr);
  answerRight();
  EXPECT_EQ(game().director.creations("next"), 1);  // the cached celebration screen
}

}  // namespace
}  // namespace zorelle::test
