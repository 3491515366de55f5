// New buttons appear where the finger that brought them still is (NEXT lies over the fourth
// answer of the next question): a press that follows too soon presses none of them.
#include <ostream>
#include <vector>

#include "support/game_fixture.hpp"
#include "support/param_name.hpp"

namespace zorelle::test {
namespace {

class UnseenTouch : public GameTest {
 protected:
  // The design area, 800 by 1200, where the layout's overlaps are as its comments say.
  void SetUp() override { start(800, 1200); }

  /// From question 1 answered right to NEXT ready; where NEXT is.
  std::pair<double, double> nextReady() {
    playTo(1);
    answerRight();
    wait(2000);
    auto* next = find("answer1");
    return {next->worldX(), next->worldY()};
  }

  /// Nothing on the question was pressed since the lines were cleared: no click, no tint, no
  /// lifeline spent, no message.
  void expectNothingPressed(const std::string& where) {
    EXPECT_EQ(countLines("trace: sound click"), 0) << where;
    EXPECT_EQ(countLines("trace: store"), 0) << where;
    EXPECT_EQ(countLines("trace: say \"Incorrect"), 0) << where;
    for (int k = 1; k <= 4; ++k) {
      if (auto* a = find<engine::ImageButton>("answer" + std::to_string(k))) {
        EXPECT_EQ(a->tint, std::nullopt) << where << ": answer " << k;
      }
    }
  }
};

struct Late {
  const char* name;
  engine::Millis after;  // from the first tap's release
};

class DoubleTapOnNext : public UnseenTouch, public ::testing::WithParamInterface<Late> {};

TEST_P(DoubleTapOnNext, NeverAnswersTheQuestionItBrings) {
  const auto [x, y] = nextReady();
  g().tap(x, y);
  wait(GetParam().after);
  lines.clear();
  g().tap(x, y);  // the fourth answer lies here on the next question
  wait(1000);
  ASSERT_EQ(game().director.current(), "ques2");
  expectNothingPressed(GetParam().name);
  // Once the answers have been in view a while, the same tap answers.
  g().tap(x, y);
  EXPECT_NE(find<engine::ImageButton>("answer4")->tint, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Table, DoubleTapOnNext,
                         ::testing::Values(Late{"At300ms", 300}, Late{"At500ms", 500},
                                           Late{"At501ms", 501}, Late{"At650ms", 650},
                                           Late{"At800ms", 800}, Late{"At900ms", 900}),
                         ByName{});

/// A double tap on NEXT that the game hears of late: the host stalled (a busy page or window)
/// and hands the second press over, with its own time stamp, long after the answers appeared.
struct Stalled {
  const char* name;
  std::vector<engine::Millis> stamps;  // when the later presses were made, from the first tap
  const char* key;                     // none: taps where NEXT was
  bool answers;                        // the last was made after the answers were in view a while
  friend void PrintTo(const Stalled& c, std::ostream* os) { *os << c.name; }
};

class StalledDoubleTap : public UnseenTouch, public ::testing::WithParamInterface<Stalled> {};

TEST_P(StalledDoubleTap, IsJudgedByWhenThePressWasMade) {
  const auto& c = GetParam();
  const auto [x, y] = nextReady();
  g().tap(x, y);
  const engine::Millis first = rt().scheduler.now();
  wait(2000);  // in one step: the fade ends and the answers' guard runs out meanwhile
  ASSERT_EQ(game().director.current(), "ques2");
  lines.clear();
  for (const auto stamp : c.stamps) {
    if (c.key) {
      g().key(c.key, first + stamp);
    } else {
      g().tap(x, y, first + stamp);
    }
  }
  if (!c.answers) {
    expectNothingPressed(c.name);
    // A press made now, long after the answers appeared, answers.
    g().tap(x, y);
  }
  EXPECT_NE(find<engine::ImageButton>("answer4")->tint, std::nullopt) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, StalledDoubleTap,
    ::testing::Values(Stalled{"TapDuringTheFade", {300}, nullptr, false},
                      Stalled{"TapAt600ms", {600}, nullptr, false},
                      Stalled{"TapAt900ms", {900}, nullptr, false},
                      Stalled{"KeyAt700ms", {700}, "4", false},
                      // A touch made in the fade, before the answers appeared at 500 ms, does
                      // not shorten their wait: the next one, at 850 ms, is still too soon.
                      Stalled{"TapsAt300And850ms", {300, 850}, nullptr, false},
                      // The answers appear at 500 ms: a press from 950 ms on is a reader's.
                      Stalled{"TapAt1000ms", {1000}, nullptr, true},
                      Stalled{"KeyAt1000ms", {1000}, "d", true},
                      // A stamp the clock has not reached is taken as now.
                      Stalled{"StampAfterNow", {5000}, nullptr, true}),
    ByName{});

TEST_F(UnseenTouch, ABurstOfTapsAnswersNothingUntilItStops) {
  const auto [x, y] = nextReady();
  for (int i = 0; i < 100; ++i) {  // a hundred taps in a second, the first on NEXT
    g().tap(x, y);
    if (i == 0) lines.clear();
    wait(10);
  }
  ASSERT_EQ(game().director.current(), "ques2");
  expectNothingPressed("during the burst");
  wait(kUnseenTouchGuard - 11);
  g().tap(x, y);  // the wait starts again with each tap that comes too soon
  expectNothingPressed("just before the burst's wait ends");
  wait(kUnseenTouchGuard);
  g().tap(x, y);
  EXPECT_NE(find<engine::ImageButton>("answer4")->tint, std::nullopt);
}

/// Two presses in a row, the second landing on what the first brought: a tap at the same
/// point or the same key, `between` after the first.
struct SecondPress {
  const char* name;
  enum class Before { Title, NextReady, NextReadyAfterFifty, OutOfLifelines } before;
  const char* key;  // none: a tap on `button`
  const char* button;
  engine::Millis between;
  const char* focus = nullptr;  // a key that shows the focus first
  double dy = 0;                // where on the button the taps land, from its centre
  const char* again = nullptr;  // a key before each later press (a Tab onto the new button)
  friend void PrintTo(const SecondPress& c, std::ostream* os) { *os << c.name; }
};

class PressedTwice : public UnseenTouch, public ::testing::WithParamInterface<SecondPress> {};

TEST_P(PressedTwice, TheSecondPressesNothingThatAppearedUnderIt) {
  const auto& c = GetParam();
  using B = SecondPress::Before;
  if (c.before == B::NextReady) nextReady();
  if (c.before == B::NextReadyAfterFifty) {
    playTo(50);
    answerRight();
    wait(2000);
  }
  if (c.before == B::OutOfLifelines) {
    playTo(1);
    game().state().Skips = 0;
    tapOn("skip");
    ASSERT_NE(find("reward"), nullptr);
    wait(kUnseenTouchGuard);
  }
  if (c.focus) key(c.focus);
  double x = 0, y = 0;
  if (!c.key) {
    auto* b = find(c.button);
    ASSERT_NE(b, nullptr);
    x = b->worldX(), y = b->worldY() + c.dy;
  }
  const auto press = [&] { c.key ? key(c.key) : g().tap(x, y); };
  press();
  wait(c.between);
  if (c.again) key(c.again);
  lines.clear();
  const bool dialog = find("reward_group") != nullptr;
  press();
  expectNothingPressed(c.name);
  EXPECT_EQ(find("reward_group") != nullptr, dialog) << c.name;
  // The guard ends: the same press now acts.
  wait(kUnseenTouchGuard);
  if (c.again) key(c.again);
  press();
  EXPECT_TRUE(countLines("trace: sound click") > 0 || (dialog && !find("reward_group"))) << c.name;
}

using B = SecondPress::Before;
INSTANTIATE_TEST_SUITE_P(
    Table, PressedTwice,
    ::testing::Values(
        // START lies over the fourth answer and the remove lifeline, which acts on touch-down.
        SecondPress{"StartTwice", B::Title, nullptr, "start", 300, nullptr, 40},
        // The final dialog's No lies under NEXT and acts on the touch-down.
        SecondPress{"NextTwiceAfterFifty", B::NextReadyAfterFifty, nullptr, "answer1", 100},
        // Cancel gives back the answers it lay over.
        SecondPress{"CancelTwice", B::OutOfLifelines, nullptr, "cancel", 100},
        // Enter presses NEXT; a Tab puts the focus on the new question's first answer as it
        // appears, and Enter there presses nothing until the wait is over.
        SecondPress{"EnterTwiceWithTheFocusShown", B::NextReady, "enter", nullptr, 600, "tab", 0,
                    "tab"}),
    ByName{});

TEST_F(UnseenTouch, AnAnswersKeySoonAfterEnterOnNextPressesNothing) {
  nextReady();
  key("enter");
  wait(500);  // the fade: the answers appear
  for (const char* k : {"4", "d", "1", "a"}) {
    wait(100);
    lines.clear();
    key(k);
    expectNothingPressed(std::string("key ") + k);
  }
  wait(kUnseenTouchGuard);
  key("4");
  EXPECT_NE(find<engine::ImageButton>("answer4")->tint, std::nullopt);
}

}  // namespace
}  // namespace zorelle::test
