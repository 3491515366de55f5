// The out-of-lifelines dialog.
#include "dialogs/reward/reward.hpp"
#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

// Opens the out-of-lifelines dialog over a question and checks its objects and its two ways out.
// SetUp empties Skips before any screen is built, so a touch down on skip opens the dialog in each
// test. Cancel closes it and enables the answers that are left; play refills and saves all three
// counts and goes back to the title screen. Both act only on a release over the button.
class Reward : public GameTest {
 protected:
  void SetUp() override {
    start();
    game().state().Skips = 0;
  }
  bool answerEnabled(int k) {
    return find<engine::ImageButton>("answer" + std::to_string(k))->enabled;
  }
};

TEST_F(Reward, OpensAboveTheQuestionWithItsObjects) {
  playTo(1);
  downOn("skip");
  auto n = names();
  // The last seven names are the topmost objects, so this also proves that nothing lies over the
  // dialog.
  const auto dialog = std::vector<std::string>(n.end() - 7, n.end());
  EXPECT_EQ(dialog, (std::vector<std::string>{"reward", "panel", "message", "play", "playText",
                                              "cancel", "cancelText"}));
  EXPECT_EQ(find<engine::TextBox>("message")->text, "You are down to Zero!  Start Again?...");
  const double w = game().w, h = game().h;
  auto* panel = find<engine::RoundedRect>("panel");
  // On a screen of 800 by 1200 the panel is 400 + 150 = 550 wide.
  EXPECT_DOUBLE_EQ(panel->width, w / 2 + 150);
  EXPECT_DOUBLE_EQ(panel->y, h / 2 + 40);
  EXPECT_DOUBLE_EQ(find("play")->y, h / 2 + 35);
  EXPECT_DOUBLE_EQ(find("cancel")->y, h / 2 + 305);
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(answerEnabled(k));
}

TEST_F(Reward, CancelAfterARemoveEnablesTheThreeLeft) {
  playTo(1);
  downOn("remove");
  downOn("skip");
  tapOn("cancel");
  const int gone = game().bank.entry(1).removedAnswer;
  for (int k = 1; k <= 4; ++k) {
    // answerEnabled() needs an existing button, so the removed answer is checked by find()
    // instead.
    if (k == gone) {
      EXPECT_EQ(find("answer" + std::to_string(k)), nullptr);
    } else {
      EXPECT_TRUE(answerEnabled(k));
    }
  }
}

TEST_F(Reward, ATouchDownOnlyClicksAndTheLabelIsPartOfTheButton) {
  playTo(1);
  downOn("skip");
  lines.clear();
  downOn("cancelText");  // the word lies on its button
  EXPECT_EQ(lines, (std::vector<std::string>{"trace: sound click"}));
  EXPECT_NE(find("reward"), nullptr);
  upOn("cancelText");
  EXPECT_EQ(find("reward"), nullptr);
}

TEST_F(Reward, PlayRefillsAndShowsTheTitleAtOnce) {
  // With Skips at 0 the three counts add up to 6 before the refill and to 15 after it, so each box
  // has to change.
  game().state().Removes = 3;
  game().state().Hints = 3;
  playTo(12);
  downOn("skip");
  lines.clear();
  downOn("playText");
  upOn("playText");
  EXPECT_EQ(find("reward"), nullptr);
  EXPECT_TRUE(sawLine("trace: scene start none"));
  EXPECT_EQ(game().director.current(), "start");
  const auto& s = game().state();
  EXPECT_EQ(s.Skips + s.Removes + s.Hints, 15);
  for (const char* box : {"skips", "removes", "hints"}) EXPECT_EQ(boxOnDisk(box), 5);
  // Both screens are unloaded, so the next visit has to build them anew.
  EXPECT_FALSE(game().director.loaded("ques12"));
  EXPECT_FALSE(game().director.loaded("next"));
}

TEST_F(Reward, ReleasedOffTheButtonDoesNothing) {
  playTo(1);
  downOn("skip");
  downOn("play");
  g().up(5, 5);
  EXPECT_NE(find("reward"), nullptr);
  EXPECT_EQ(game().director.current(), "ques1");
}

}  // namespace
}  // namespace zorelle::test
