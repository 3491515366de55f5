// The celebration screen: adverts, the cheer, the next button and the final dialog.
#include <ostream>

#include "scenes/next/final_dialog.hpp"
#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

// Plays the quiz with right answers to reach the screen that follows each one, then checks its
// objects, praise, button, cheer and adverts through the object tree and the trace lines.
// celebrate(n) stops as the screen appears, so the waits that follow count in milliseconds from
// that moment. The button takes touches only after 2000, and moving on takes a further 500 plus
// the touch guard. The final dialog tests reuse the fixture once per dialog button.
class Celebration : public GameTest {
 protected:
  void SetUp() override { start(); }
  /// Right answers all the way through question n, stopping on its celebration.
  void celebrate(int n) {
    playTo(n);
    answerRight();
  }
  // The question screen uses the name answer1 for its first answer too, so call this only while
  // the celebration is showing.
  engine::ImageButton* next() { return find<engine::ImageButton>("answer1"); }
};

TEST_F(Celebration, AdvertsFollowEveryFifthQuestionUpToFortyFive) {
  playTo(1);
  for (int q = 1; q <= 50; ++q) {
    // Clearing here limits the advert count below to what this one answer causes.
    lines.clear();
    answerRight();
    EXPECT_EQ(countLines("trace: advert show"), q % 5 == 0 && q < 50 ? 1 : 0) << q;
    EXPECT_TRUE(sawLine("level: " + std::to_string(q)));
    wait(2000);
    // After question 50 the button opens the final dialog instead of another question, so the last
    // round stops before the tap.
    if (q < 50) {
      tapOn("answer1");
      wait(500 + kUnseenTouchGuard);
    }
  }
  // Questions 5, 10 and so on to 45 give nine adverts; 50 adds none.
  EXPECT_EQ(rt().adverts.shown(), 9);
}

TEST_F(Celebration, BuildsItsContentInOrder) {
  celebrate(1);
  auto n = names();
  // Names come in drawing order, so these four lie at the back and the button, last, lies on top.
  EXPECT_EQ(std::vector<std::string>(n.begin(), n.begin() + 4),
            (std::vector<std::string>{"bg1", "d1", "panel", "text1"}));
  EXPECT_EQ(n.back(), "answer1");
  auto* t = find<engine::Text>("text1");
  const auto& praise = game().texts.praise();
  // Text and size must match within the same row; a praise line drawn at another row's size fails.
  const bool known = std::any_of(praise.begin(), praise.end(), [&](const Praise& p) {
    return t->text == p.text && t->size == p.size;
  });
  EXPECT_TRUE(known);
  EXPECT_EQ(t->font, "chalkduster");
  EXPECT_DOUBLE_EQ(t->y, game().h / 2.0 - 320);
  EXPECT_DOUBLE_EQ(find("panel")->alpha, 0.5);
}

TEST_F(Celebration, PraiseIsDrawnAnewOnEveryVisitWithEveryRowPossible) {
  std::set<std::string> seen;
  playTo(1);
  // Ends at 49 because the button after question 50 leads to the dialog, not to a new question.
  for (int q = 1; q <= 49; ++q) {
    answerRight();
    seen.insert(find<engine::Text>("text1")->text);
    wait(2000);
    tapOn("answer1");
    wait(500 + kUnseenTouchGuard);
  }
  // Repeats are allowed: 49 draws need only give 21 different texts, which a fixed line or a short
  // cycle cannot reach.
  EXPECT_GT(seen.size(), 20u);
}

TEST_F(Celebration, TheNextButtonSlidesInDisabledForTwoSeconds) {
  celebrate(1);
  auto* b = next();
  // The slide starts at -190, left of the screen, and ends at the middle, 400, so half time puts
  // it at 105.
  EXPECT_DOUBLE_EQ(b->x, -400 + 210);
  EXPECT_FALSE(b->enabled);
  wait(1000);
  EXPECT_DOUBLE_EQ(b->x, (-190 + 400) / 2.0);  // constant speed: halfway at half time
  lines.clear();
  // The button is still moving and disabled, so the tap must leave no trace line at all, not even
  // a click.
  tapOn("answer1");
  EXPECT_TRUE(lines.empty());
  // This brings the clock to 1999, one step short of the end, to pin the exact moment the button
  // becomes enabled.
  wait(999);
  EXPECT_FALSE(b->enabled);
  wait(1);
  EXPECT_TRUE(b->enabled);
  EXPECT_DOUBLE_EQ(b->x, game().w / 2.0);
}

TEST_F(Celebration, TheNextButtonGrowsAndActsOnOneReleaseOnly) {
  celebrate(1);
  wait(2000);
  downOn("answer1");
  EXPECT_DOUBLE_EQ(next()->xScale(), 1.2);
  upOn("answer1");
  // The release disables the button at once, which keeps a second tap during the 500 fade from
  // starting another scene change.
  EXPECT_FALSE(next()->enabled);
  lines.clear();
  tapOn("answer1");
  EXPECT_TRUE(lines.empty());
  wait(500);
  EXPECT_EQ(game().director.current(), "ques2");
}

TEST_F(Celebration, TheCheerPlaysOnItsChannelAndStopsOnExit) {
  celebrate(1);
  // The cheer starts 100 after the screen appears, so at 99 the channel must still be quiet.
  wait(99);
  EXPECT_FALSE(rt().audio.playing(16));
  wait(1);
  EXPECT_TRUE(sawLine("trace: sound cheers channel 16"));
  EXPECT_TRUE(rt().audio.playing(16));
  EXPECT_DOUBLE_EQ(rt().audio.channel(16).volume, 0.2);
  // fadeEnd is a point on the scheduler's clock, not a length, hence the addition to now().
  EXPECT_EQ(rt().audio.channel(16).fadeEnd, rt().scheduler.now() + 4000);
  // 100 + 1900 reaches 2000, when the button first accepts a tap; left alone, the cheer would
  // sound until 4100.
  wait(1900);
  tapOn("answer1");  // leaving while it still sounds cuts it off
  EXPECT_FALSE(rt().audio.playing(16));
}

TEST_F(Celebration, TheCheerIsSilentFourSecondsAfterItStarts) {
  celebrate(1);
  wait(100 + 3999);
  EXPECT_TRUE(rt().audio.playing(16));
  wait(1);
  EXPECT_FALSE(rt().audio.playing(16));
}

TEST_F(Celebration, AfterFortyNineTheReleaseEntersFifty) {
  celebrate(49);
  wait(2000);
  lines.clear();
  tapOn("answer1");
  EXPECT_TRUE(sawLine("trace: scene ques50 fade 500"));
  EXPECT_EQ(find("reward_group"), nullptr);
}

// adverts is the number of advert lines expected from touching the button. PrintTo makes a failing
// case print as the button's name.
struct FinalCase {
  const char* button;
  int adverts;
  friend void PrintTo(const FinalCase& c, std::ostream* os) { *os << c.button; }
};

class FinalDialogTest : public Celebration, public ::testing::WithParamInterface<FinalCase> {};

TEST_P(FinalDialogTest, EitherAnswerStartsAgainAtQuestionOne) {
  celebrate(50);
  wait(2000);
  lines.clear();
  tapOn("answer1");
  // The release after question 50 opens the dialog on the same screen, so no scene line may appear
  // yet.
  EXPECT_EQ(countLines("trace: scene"), 0);
  ASSERT_NE(find("reward_group"), nullptr);
  EXPECT_EQ(find<engine::TextBox>("message")->text,
            "Thank you for playing. If you enjoyed my trivia game, please help me out by "
            "downloading a free game and play it 1 time.  It will buy me a cup of coffee.  :-)");
  wait(kUnseenTouchGuard);
  lines.clear();
  downOn(GetParam().button);  // acts at once on the touch-down, with no click
  EXPECT_EQ(find("reward_group"), nullptr);
  EXPECT_EQ(countLines("trace: advert show"), GetParam().adverts);
  EXPECT_EQ(countLines("trace: sound"), 0);
  EXPECT_TRUE(sawLine("trace: scene ques1 fade 500"));
  g().up(400, game().h / 2.0);  // the rest of the touch reaches nothing
  wait(500);
  EXPECT_EQ(game().director.current(), "ques1");
}

// Only yes shows an advert; both answers lead back to question 1. The button names also serve as
// test name suffixes, so they must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Answers, FinalDialogTest,
                         ::testing::Values(FinalCase{"yes", 1}, FinalCase{"no", 0}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(Celebration, ARevisitShowsNothingOfTheLastOne) {
  celebrate(1);
  wait(2000);
  tapOn("answer1");
  wait(500 + kUnseenTouchGuard);
  answerRight();
  const auto n = names();
  // A single answer1 means that neither the previous button nor the question's first answer is
  // left among the objects.
  EXPECT_EQ(std::count(n.begin(), n.end(), "answer1"), 1);
  EXPECT_EQ(std::count(n.begin(), n.end(), "bg1"), 1);
}

}  // namespace
}  // namespace zorelle::test
