// The keyboard: every key acts exactly as a touch on its button would, on the real game.
#include <functional>
#include <string>
#include <vector>

#include "support/game_fixture.hpp"
#include "support/param_name.hpp"

namespace zorelle::test {
namespace {

using Lines = std::vector<std::string>;

class KeyPlay : public GameTest {
 public:
  using GameTest::answerRight;
  using GameTest::answerWrong;
  using GameTest::game;
  using GameTest::key;
  using GameTest::playTo;
  using GameTest::tapOn;
  using GameTest::wait;

  /// Everything a player or a tool could tell apart: the display, the state, the console
  /// lines and the sounds since the last clear.
  Lines snapshot() {
    Lines s = g().dump();
    const auto& st = game().state();
    // The clock is part of the comparison, so two runs match only if they waited equally long. The
    // title has no level yet, which reads as 0.
    s.push_back("scene " + game().director.current() + " level " +
                std::to_string(st.level.value_or(0)) + " counts " + std::to_string(st.Skips) +
                std::to_string(st.Removes) + std::to_string(st.Hints) + " time " +
                std::to_string(rt().scheduler.now()));
    s.insert(s.end(), lines.begin(), lines.end());
    s.push_back("plays " + std::to_string(rt().audio.plays()));
    return s;
  }

  /// Where a case starts from.
  struct Start {
    const char* name;
    std::function<void(KeyPlay&)> run;
  };
  /// A fresh game brought to that start, the focus shown by that many Tabs (none: where the
  /// screen put it, unseen), with the lines cleared.
  void startAt(const Start& from, int tabs = 0) {
    if (game_) game().stock.refill();  // every run starts from full counts
    start();
    from.run(*this);
    for (int i = 0; i < tabs; ++i) key("tab");
    lines.clear();
  }
};

using Start = KeyPlay::Start;

const Start kTitle{"title", [](KeyPlay&) {}};
const Start kQuestion{"question", [](KeyPlay& t) { t.playTo(1); }};
const Start kWrong{"answered wrong", [](KeyPlay& t) {
                     t.playTo(1);
                     t.answerWrong();
                   }};
const Start kNoSkips{"no skips left", [](KeyPlay& t) {
                       t.playTo(1);
                       t.game().state().Skips = 0;
                     }};
const Start kOutOfLifelines{"out-of-lifelines dialog", [](KeyPlay& t) {
                              t.playTo(1);
                              t.game().state().Skips = 0;
                              t.tapOn("skip");
                            }};
const Start kLastQuestion{"last question", [](KeyPlay& t) { t.playTo(50); }};
const Start kCelebration{"celebration", [](KeyPlay& t) {
                           t.playTo(1);
                           t.answerRight();
                           t.wait(2000);
                         }};
const Start kFinal{"final dialog", [](KeyPlay& t) {
                     t.playTo(50);
                     t.answerRight();
                     t.wait(2000);
                     t.tapOn("answer1");
                     t.wait(kUnseenTouchGuard);
                   }};

// A keyboard player's next screens: the focus shown by a Tab before, and then a new question
// (by NEXT) or a dialog (by a lifeline at 0) puts it on none of its buttons.
const Start kShownNextQuestion{"next question, the focus shown before", [](KeyPlay& t) {
                                 t.playTo(1);
                                 t.key("tab");
                                 t.answerRight();
                                 t.wait(2000);
                                 t.key("enter");
                                 t.wait(500 + kUnseenTouchGuard);
                               }};
const Start kShownOutOfLifelines{"out-of-lifelines dialog, the focus shown before", [](KeyPlay& t) {
                                   t.playTo(1);
                                   t.game().state().Skips = 0;
                                   t.key("tab");
                                   t.key("s");
                                   t.wait(kUnseenTouchGuard);
                                 }};

struct Press {
  const Start* from;
  const char* key;
  const char* button;
  int tabs = 0;  // Tabs before the key: 1 shows the focus on the first button, 2 the second...
};

void PrintTo(const Press& p, std::ostream* os) {
  *os << p.from->name << ", " << p.tabs << " tabs: " << p.key << " -> " << p.button;
}

class KeyPress : public KeyPlay, public ::testing::WithParamInterface<Press> {};

TEST_P(KeyPress, DoesWhatATouchOnItsButtonDoes) {
  const Press& p = GetParam();
  // By touch: down, then release, then long enough for any change of screen to end.
  startAt(*p.from, p.tabs);
  const Lines before = snapshot();
  auto* b = find(p.button);
  ASSERT_NE(b, nullptr);
  const double x = b->worldX(), y = b->worldY();  // the button may be gone by the release
  g().down(x, y);
  const Lines touchDown = snapshot();
  g().up(x, y);
  wait(600);
  const Lines touchUp = snapshot();
  ASSERT_FALSE(lines.empty()) << "the touch itself did nothing";

  // By key, from the same start.
  startAt(*p.from, p.tabs);
  ASSERT_EQ(snapshot(), before);
  g().keyDown(p.key);
  EXPECT_EQ(snapshot(), touchDown) << "after key down";
  g().keyUp(p.key);
  wait(600);
  EXPECT_EQ(snapshot(), touchUp) << "after key up";
}

const Press kPresses[] = {
    {&kTitle, "enter", "start"},
    {&kTitle, "space", "start"},
    {&kTitle, "e", "email"},
    {&kTitle, "t", "text"},
    {&kQuestion, "1", "answer1"},
    {&kQuestion, "2", "answer2"},
    {&kQuestion, "3", "answer3"},
    {&kQuestion, "4", "answer4"},
    {&kQuestion, "a", "answer1"},
    {&kQuestion, "b", "answer2"},
    {&kQuestion, "c", "answer3"},
    {&kQuestion, "d", "answer4"},
    {&kQuestion, "s", "skip"},
    {&kQuestion, "r", "remove"},
    {&kQuestion, "h", "hint"},
    {&kLastQuestion, "1", "answer1"},
    {&kLastQuestion, "2", "answer2"},
    {&kLastQuestion, "3", "answer3"},
    {&kLastQuestion, "4", "answer4"},
    {&kLastQuestion, "a", "answer1"},
    {&kLastQuestion, "b", "answer2"},
    {&kLastQuestion, "c", "answer3"},
    {&kLastQuestion, "d", "answer4"},
    {&kLastQuestion, "s", "skip"},
    {&kLastQuestion, "r", "remove"},
    {&kLastQuestion, "h", "hint"},
    {&kWrong, "s", "skip"},
    {&kWrong, "r", "remove"},
    {&kWrong, "h", "hint"},
    {&kNoSkips, "s", "skip"},  // a lifeline at 0 opens the dialog
    {&kOutOfLifelines, "p", "play"},
    {&kOutOfLifelines, "c", "cancel"},
    {&kOutOfLifelines, "escape", "cancel"},
    {&kCelebration, "enter", "answer1"},
    {&kCelebration, "space", "answer1"},
    {&kFinal, "y", "yes"},
    {&kFinal, "n", "no"},
    // Once a Tab shows the focus, Enter and Space press the focused button; letters and digits
    // keep pressing their own.
    {&kTitle, "enter", "start", 1},
    {&kTitle, "space", "email", 2},
    {&kTitle, "enter", "text", 3},
    {&kTitle, "e", "email", 1},
    {&kQuestion, "enter", "answer1", 1},
    {&kQuestion, "space", "answer2", 2},
    {&kQuestion, "enter", "skip", 5},
    {&kQuestion, "3", "answer3", 1},
    {&kQuestion, "h", "hint", 2},
    {&kWrong, "enter", "skip", 1},  // the answers are locked: the focus starts at skip
    {&kWrong, "space", "hint", 3},
    {&kCelebration, "enter", "answer1", 1},
    {&kCelebration, "space", "answer1", 1},
    {&kOutOfLifelines, "enter", "play", 1},
    {&kOutOfLifelines, "space", "cancel", 2},
    {&kOutOfLifelines, "p", "play", 2},
    {&kFinal, "enter", "yes", 1},
    {&kFinal, "space", "no", 2},
    {&kFinal, "n", "no", 1},
    // A new screen or dialog: the first Tab reaches its first button.
    {&kShownNextQuestion, "enter", "answer1", 1},
    {&kShownNextQuestion, "space", "answer2", 2},
    {&kShownOutOfLifelines, "enter", "play", 1},
    {&kShownOutOfLifelines, "p", "play"},
};

// "Title_enter_start": where it starts, the key, the button it presses.
INSTANTIATE_TEST_SUITE_P(Table, KeyPress, ::testing::ValuesIn(kPresses), [](const auto& info) {
  const Press& p = info.param;
  return caseWords(p.from->name) + "_" + (p.tabs ? std::to_string(p.tabs) + "tabs_" : "") + p.key +
         "_" + p.button;
});

struct Ignored {
  const Start* from;
  std::vector<const char*> keys;
  const char* why;
  int tabs = 0;
};

void PrintTo(const Ignored& i, std::ostream* os) {
  *os << i.from->name << ": " << i.why;
}

class KeyIgnored : public KeyPlay, public ::testing::WithParamInterface<Ignored> {};

TEST_P(KeyIgnored, ChangesNothing) {
  const Ignored& c = GetParam();
  startAt(*c.from, c.tabs);
  const Lines before = snapshot();
  for (const char* k : c.keys) {
    key(k);
    EXPECT_EQ(snapshot(), before) << "key " << k;
    EXPECT_FALSE(rt().quitRequested()) << "key " << k;
  }
}

const Start kFading{"title fading out", [](KeyPlay& t) {
                      t.tapOn("start");
                      // The title's fade lasts 200 ms, so this stops halfway through the change.
                      t.wait(100);
                    }};
const Start kSliding{"next button still sliding", [](KeyPlay& t) {
                       t.playTo(1);
                       t.answerRight();
                       t.wait(1000);
                     }};

const Ignored kIgnored[] = {
    {&kTitle,
     {"1", "a", "s", "r", "h", "y", "n", "p", "c", "f11", "0", "z"},
     "other screens' keys"},
    {&kQuestion, {"enter", "space", "y", "n", "p", "5", "e"}, "other screens' keys"},
    {&kWrong, {"1", "2", "3", "4", "a", "b", "c", "d"}, "answers disabled"},
    {&kOutOfLifelines, {"1", "2", "3", "4", "a", "b", "d", "s", "r", "h"}, "beneath the dialog"},
    {&kCelebration, {"1", "a", "s", "y", "p"}, "the next button is no answer"},
    {&kSliding, {"enter", "space"}, "the next button is disabled"},
    {&kFinal, {"enter", "space", "1", "p", "c"}, "only Yes and No"},
    {&kFading, {"enter", "space", "1", "s"}, "a change of screen is running"},
    // Enter and Space press a focused button only once the focus shows.
    {&kWrong, {"enter", "space"}, "the focus not shown"},
    {&kOutOfLifelines, {"enter", "space"}, "the focus not shown"},
    {&kSliding, {"enter", "space"}, "nothing to focus yet", 1},
    {&kWrong, {"1", "a", "4", "d"}, "answers disabled, the focus shown", 1},
    // Shown or not, a new screen's or dialog's focus is on none of its buttons, as on a page.
    {&kShownNextQuestion, {"enter", "space"}, "the focus on none of its buttons"},
    {&kShownOutOfLifelines, {"enter", "space"}, "the focus on none of its buttons"},
};

// "AnsweredWrong_AnswersDisabled": where it starts, and why its keys do nothing there.
INSTANTIATE_TEST_SUITE_P(Table, KeyIgnored, ::testing::ValuesIn(kIgnored), [](const auto& info) {
  return caseWords(info.param.from->name) + "_" + caseWords(info.param.why);
});

TEST_F(KeyPlay, AWholeRoundPlaysByItsLettersAndDigitsAlone) {
  startAt(kTitle);
  key("enter");
  wait(200 + kUnseenTouchGuard);
  for (int n = 1; n <= 50; ++n) {
    ASSERT_EQ(game().director.current(), "ques" + std::to_string(n));
    const auto& e = game().bank.entry(n);
    // Every fifth question spends a lifeline of each kind first, the counts topped up again.
    if (n % 5 == 0) {
      game().stock.refill();
      key("r");
      ASSERT_EQ(find("answer" + std::to_string(e.removedAnswer)), nullptr) << "question " << n;
      key("h");
      ASSERT_NE(find("hintText"), nullptr) << "question " << n;
    }
    if (n % 7 == 0) {
      key("s");  // a skip counts as right
    } else {
      // Digits and letters in turn: each of the eight answer keys has its questions.
      const int k = e.rightAnswer;
      key(n % 2 ? std::to_string(k) : std::string(1, static_cast<char>('a' + k - 1)));
    }
    ASSERT_EQ(game().director.current(), "next") << "question " << n;
    wait(2000);
    key(n % 2 ? "enter" : "space");
    wait(500 + kUnseenTouchGuard);
  }
  ASSERT_NE(find("reward_group"), nullptr);
  key("n");
  EXPECT_EQ(find("reward_group"), nullptr);
}

TEST_F(KeyPlay, ARemovedAnswerAndAUsedLifelineIgnoreTheirKeys) {
  startAt(kQuestion);
  key("r");
  const int gone = game().bank.entry(1).removedAnswer;
  lines.clear();
  const Lines before = snapshot();
  // Answers count from 1, so if answer 3 was removed the keys tried are "3" and 'a' + 3 - 1 = 'c',
  // then the spent lifeline's own "r".
  for (const std::string& k :
       {std::to_string(gone), std::string(1, static_cast<char>('a' + gone - 1)),
        std::string("r")}) {
    key(k);
    EXPECT_EQ(snapshot(), before) << "key " << k;
  }
  key("h");
  lines.clear();
  key("h");
  EXPECT_TRUE(lines.empty());
}

TEST_F(KeyPlay, AKeyHeldDownRepeatsNothing) {
  startAt(kQuestion);
  const int wrong = game().bank.entry(1).rightAnswer == 2 ? 3 : 2;
  const std::string k = std::to_string(wrong);
  for (int i = 0; i < 5; ++i) g().keyDown(k);  // the keyboard's auto-repeat
  EXPECT_EQ(lines, Lines{"trace: sound click"});
  EXPECT_EQ(find("shade"), nullptr);  // a wrong answer shows on release only
  g().keyUp(k);
  EXPECT_NE(find("shade"), nullptr);

  startAt(kCelebration);
  for (int i = 0; i < 5; ++i) g().keyDown("enter");
  EXPECT_DOUBLE_EQ(find("answer1")->xScale(), 1.2);  // grown once, not five times
  g().keyUp("enter");
  wait(500 + kUnseenTouchGuard);
  EXPECT_EQ(game().director.current(), "ques2");
}

TEST_F(KeyPlay, AKeyDoesNothingWhileATouchIsHeldAndTheOtherWayRound) {
  startAt(kQuestion);
  const int right = game().bank.entry(1).rightAnswer;
  const int wrong = right == 1 ? 2 : 1;
  downOn("answer" + std::to_string(wrong));
  // Sent while the finger is still down on the wrong answer. Were it accepted, a second click
  // would sound and the right answer would leave the question, so no shade would be found.
  key(std::to_string(right));
  upOn("answer" + std::to_string(wrong));
  EXPECT_EQ(countLines("trace: sound click"), 1);
  EXPECT_NE(find("shade"), nullptr);

  // right and wrong still come from the first run, which relies on question 1 keeping the same
  // right answer in a fresh game.
  startAt(kQuestion);
  g().keyDown(std::to_string(wrong));
  tapOn("answer" + std::to_string(right));
  g().keyUp(std::to_string(wrong));
  wait(600);
  EXPECT_EQ(game().director.current(), "ques1");
  EXPECT_NE(find("shade"), nullptr);
}

TEST_F(KeyPlay, EscapeCancelsTheOutOfLifelinesDialogAndQuitsElsewhere) {
  startAt(kOutOfLifelines);
  g().keyDown("escape");
  EXPECT_EQ(lines, Lines{"trace: sound click"});
  EXPECT_NE(find("reward"), nullptr);  // Cancel acts on release, as a touch does
  g().keyUp("escape");
  EXPECT_EQ(find("reward"), nullptr);
  EXPECT_TRUE(find<engine::ImageButton>("answer1")->enabled);
  EXPECT_FALSE(rt().quitRequested());

  for (const Start* s : {&kTitle, &kQuestion, &kWrong, &kCelebration, &kFinal, &kFading}) {
    startAt(*s);
    // Quitting happens on the press, unlike Cancel above. startAt has emptied the lines, so the
    // single quit line belongs to this pass of the loop.
    g().keyDown("escape");
    EXPECT_TRUE(rt().quitRequested()) << s->name;
    EXPECT_EQ(lines, Lines{"trace: quit"}) << s->name;
    g().keyUp("escape");
  }
}

TEST_F(KeyPlay, TheDialogsLettersWinOverTheAnswersBeneath) {
  // C is the third answer on a question, but Cancel while the dialog is open.
  startAt(kOutOfLifelines);
  key("c");
  EXPECT_EQ(find("reward"), nullptr);
  EXPECT_EQ(find<engine::ImageButton>("answer3")->tint, std::nullopt);
  key("c");  // at once: the answers are only just back from under the dialog
  EXPECT_EQ(find<engine::ImageButton>("answer3")->tint, std::nullopt);
  wait(kUnseenTouchGuard);
  key("c");  // now it is the third answer
  EXPECT_NE(find<engine::ImageButton>("answer3")->tint, std::nullopt);
}

}  // namespace
}  // namespace zorelle::test
