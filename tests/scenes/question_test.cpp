// The question screen: its objects, the answers and the wrong-answer overlay.
#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

// Enters questions through normal play and compares the screen with the bank entry of the current
// level. A touch on an answer is checked in its two halves: the touch-down clicks and tints, and
// the release either shows the wrong-answer overlay or leaves for the celebration. The overlay
// disables the answers until a lifeline clears it or the dialog's Cancel enables them beneath it.
// Later tests follow that state through repeated answers, a second visit and a taller screen.
class Question : public GameTest {
 protected:
  void SetUp() override { start(); }
  const QuestionEntry& entry() { return game().bank.entry(*game().state().level); }
  // Gives the lowest wrong answer: 1, or 2 when 1 is right. Only one number can equal rightAnswer,
  // so the loop returns by its second round.
  int wrong() {
    for (int k = 1; k <= 4; ++k) {
      if (k != entry().rightAnswer) return k;
    }
    return 0;
  }
  engine::ImageButton* answer(int k) {
    return find<engine::ImageButton>("answer" + std::to_string(k));
  }
};

TEST_F(Question, EntrySevenShowsItsLabelPortraitAndLevel) {
  playTo(7);
  EXPECT_EQ(game().state().level, 7);
  EXPECT_EQ(find<engine::Text>("levelLabel")->text, "7/50");
  EXPECT_EQ(find<engine::Image>("portrait")->file, "quillo3.jpg");
  EXPECT_DOUBLE_EQ(find("portrait")->alpha, 0.4);
}

TEST_F(Question, ObjectsInDrawingOrder) {
  playTo(1);
  // Names run from back to front. Each label directly follows its button, which keeps the text
  // drawn over the image.
  EXPECT_EQ(names(),
            (std::vector<std::string>{
                "background", "portrait", "levelLabel", "prompt", "answer1", "answer1Text",
                "answer2", "answer2Text", "answer3", "answer3Text", "answer4", "answer4Text",
                "skip", "skipNumberText", "remove", "removeNumberText", "hint", "hintNumberText"}));
  auto* prompt = find<engine::TextBox>("prompt");
  EXPECT_EQ(prompt->text, entry().prompt);
  EXPECT_DOUBLE_EQ(prompt->size, entry().promptSize);
  EXPECT_DOUBLE_EQ(prompt->width, 800);
  for (int k = 1; k <= 4; ++k) {
    auto* label = find<engine::Text>("answer" + std::to_string(k) + "Text");
    // Answers are numbered from 1 but the entry's arrays start at 0, hence k - 1.
    EXPECT_EQ(label->text, entry().answerTexts[k - 1]);
    EXPECT_DOUBLE_EQ(label->size, entry().answerSizes[k - 1]);
    EXPECT_EQ(label->font, "marker felt");
  }
}

TEST_F(Question, WrongAnswerTintsRedOnTouchDownAndShowsTheOverlayOnRelease) {
  playTo(1);
  const int k = wrong();
  lines.clear();
  // Touch-down and release are sent apart, to show that the tint comes first and the overlay waits
  // for the release.
  downOn("answer" + std::to_string(k));
  EXPECT_TRUE(sawLine("trace: sound click"));
  EXPECT_EQ(answer(k)->tint, (engine::Color{1, 0, 0}));
  EXPECT_EQ(find("shade"), nullptr);
  upOn("answer" + std::to_string(k));
  auto* shade = find<engine::RoundedRect>("shade");
  ASSERT_NE(shade, nullptr);
  EXPECT_DOUBLE_EQ(shade->alpha, 0.7);
  EXPECT_EQ(find<engine::Text>("incorrectText")->text, "Incorrect Answer!");
  for (int a = 1; a <= 4; ++a) EXPECT_FALSE(answer(a)->enabled);
  // A disabled answer takes no touch at all.
  lines.clear();
  // Tapping the right answer is the strongest check: were it still enabled, the game would leave
  // for the celebration.
  tapOn("answer" + std::to_string(entry().rightAnswer));
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(game().director.current(), "ques1");
}

TEST_F(Question, OverlayLiesUnderTheLifelinesAndOverEverythingElse) {
  playTo(1);
  // The hint is used first so that its clue is on screen when the overlay appears and their order
  // can be compared.
  tapOn("hint");
  tapOn("answer" + std::to_string(wrong()));
  auto n = names();
  // Gives a name's place in drawing order. A missing name gives the list's size, so a missing clue
  // or label fails the comparisons below.
  const auto at = [&](const std::string& s) {
    return std::find(n.begin(), n.end(), s) - n.begin();
  };
  EXPECT_LT(at("hintText"), at("shade"));
  EXPECT_LT(at("answer4Text"), at("shade"));
  // The used hint button is gone but its label remains, so the front holds seven names: the two
  // overlay objects, two buttons and three labels.
  EXPECT_EQ(std::vector<std::string>(n.end() - 7, n.end()),
            (std::vector<std::string>{"shade", "incorrectText", "skip", "remove", "skipNumberText",
                                      "removeNumberText", "hintNumberText"}));
}

TEST_F(Question, RightAnswerTintsGreenAndLeavesAtOnce) {
  playTo(1);
  const std::string right = "answer" + std::to_string(entry().rightAnswer);
  downOn(right);
  EXPECT_EQ(find<engine::ImageButton>(right)->tint, (engine::Color{0, 1, 0}));
  // Cleared between touch-down and release, so the scene line can only come from the release.
  lines.clear();
  upOn(right);
  EXPECT_TRUE(sawLine("trace: scene next none"));
  EXPECT_EQ(game().director.current(), "next");
}

TEST_F(Question, RepeatedWrongAnswerReusesTheOverlay) {
  playTo(1);
  // With no skips left, the touch on skip opens the dialog instead of leaving the question, which
  // gives a way to answer wrongly twice on one visit.
  game().state().Skips = 0;
  const int k = wrong();
  tapOn("answer" + std::to_string(k));
  downOn("skip");  // at 0: the dialog, whose Cancel enables the answers under the overlay
  tapOn("cancel");
  tapOn("answer" + std::to_string(k));
  const auto n = names();
  // The second wrong answer must find the first overlay and not lay another over it.
  EXPECT_EQ(std::count(n.begin(), n.end(), "shade"), 1);
  tapOn("remove");  // one lifeline clears it all
  EXPECT_EQ(find("shade"), nullptr);
  EXPECT_EQ(find("incorrectText"), nullptr);
}

TEST_F(Question, TwoVisitsOfOneEntryBothStartClean) {
  playTo(1);
  tapOn("answer" + std::to_string(wrong()));
  game().state().Skips = 0;
  downOn("skip");
  tapOn("play");  // back to the title screen
  // Starting again from the title enters the same question, whose tints, disabled answers and
  // overlay from the first visit must not return. The wait covers the 200 change of screen and the
  // touch guard.
  tapOn("start");
  wait(200 + kUnseenTouchGuard);
  EXPECT_EQ(find("shade"), nullptr);
  for (int a = 1; a <= 4; ++a) {
    EXPECT_TRUE(answer(a)->enabled);
    // An empty tint means no colour was ever set on this visit, neither red nor green.
    EXPECT_FALSE(answer(a)->tint);
  }
}

TEST_F(Question, TallScreenMovesTheAnswersDown) {
  start(640, 1136);  // 800 by 1420
  playTo(1);
  // Expected top edges, 150 apart. Positions are centres, so the test takes off 50, and each label
  // shares its button's centre: 670 + 50 = 720 for the first.
  const double tops[4] = {670, 820, 970, 1120};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_DOUBLE_EQ(answer(k)->y - 50, tops[k - 1]);
    EXPECT_DOUBLE_EQ(answer(k)->x, 400);
    EXPECT_DOUBLE_EQ(find("answer" + std::to_string(k) + "Text")->y, tops[k - 1] + 50);
  }
  tapOn("answer" + std::to_string(wrong()));
  EXPECT_DOUBLE_EQ(find("incorrectText")->y, 1120);
  auto* shade = find<engine::RoundedRect>("shade");
  // On this 800 by 1420 screen the shade is 100 narrower and 40 shorter than the screen.
  EXPECT_DOUBLE_EQ(shade->width, 700);
  EXPECT_DOUBLE_EQ(shade->height, 1380);
}

}  // namespace
}  // namespace zorelle::test
