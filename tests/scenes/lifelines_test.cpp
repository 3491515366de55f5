// Skip, remove and hint on a question screen, with their counts.
#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

// Plays to a question, touches its skip, remove and hint buttons, and checks the game state, the
// labels, the stored counts and the objects left on screen. Labels take their numbers when the
// question is entered, so a test that needs a label to show its count sets it before playTo; one
// set later changes only what the touch does. With a count above zero a touch spends one and
// stores the result, while at zero it opens a dialog and stores nothing.
class Lifelines : public GameTest {
 protected:
  void SetUp() override { start(); }
  // Looks the entry up by the current level on each call, so it needs a question to have been
  // entered and follows the game to the next one.
  const QuestionEntry& entry() { return game().bank.entry(*game().state().level); }
  std::string label(const char* name) { return find<engine::Text>(name)->text; }
  // Answers are numbered from 1, as in the object names: a removedAnswer of 2 gives "answer2".
  std::string removed() { return "answer" + std::to_string(entry().removedAnswer); }
  std::vector<std::string> stores() {
    std::vector<std::string> out;
    for (const auto& l : lines) {
      // rfind with position 0 matches only at the start of the line, so the text further along
      // cannot count as a store.
      if (l.rfind("trace: store ", 0) == 0) out.push_back(l);
    }
    return out;
  }
  // Taps the first wrong answer still on screen, passing over the given one. Answers run from 1 to
  // 4, so 0 passes over none; if nothing qualifies, no tap is made.
  void tapWrongExcept(int except) {
    for (int k = 1; k <= 4; ++k) {
      if (k != entry().rightAnswer && k != except && find("answer" + std::to_string(k))) {
        tapOn("answer" + std::to_string(k));
        return;
      }
    }
  }
};

TEST_F(Lifelines, ButtonsAndLabelsSitAlongTheBottom) {
  playTo(1);
  const double h = game().h;
  struct Where {
    const char *button, *label, *image;
    double x;
  };
  // The columns stand 250 apart around the middle, 400, with each label centred 80 below its
  // button.
  for (const Where w : {Where{"skip", "skipNumberText", "skips.png", 150},
                        Where{"remove", "removeNumberText", "removes.png", 400},
                        Where{"hint", "hintNumberText", "hints.png", 650}}) {
    auto* b = find<engine::ImageButton>(w.button);
    EXPECT_EQ(b->file, w.image);
    EXPECT_DOUBLE_EQ(b->x, w.x);
    EXPECT_DOUBLE_EQ(b->y, h - 120);
    auto* t = find<engine::Text>(w.label);
    EXPECT_DOUBLE_EQ(t->x, w.x);
    EXPECT_DOUBLE_EQ(t->y, h - 40);
    EXPECT_EQ(t->text, "5");
    EXPECT_EQ(t->color, (engine::Color{0, 1, 0}));
  }
}

TEST_F(Lifelines, RemoveTakesAwayTheEntrysWrongAnswer) {
  // Set before the question is entered, so the label starts at 3 and must read 2 after one use.
  game().state().Removes = 3;
  playTo(1);
  lines.clear();
  downOn("remove");
  EXPECT_EQ(find(removed()), nullptr);
  EXPECT_EQ(find(removed() + "Text"), nullptr);
  EXPECT_EQ(find("remove"), nullptr);
  EXPECT_EQ(label("removeNumberText"), "2");
  // Comparing the whole list also proves that nothing else was stored; the line after it checks
  // the value that reached the disk.
  EXPECT_EQ(stores(), (std::vector<std::string>{"trace: store removes removes 2"}));
  EXPECT_EQ(boxOnDisk("removes"), 2);
}

TEST_F(Lifelines, RemoveOnTheAnswerJustMissedClearsTheOverlay) {
  playTo(1);
  // This wrong answer is the very one that remove takes away, so the overlay and the answer that
  // caused it must go together.
  tapOn(removed());
  ASSERT_NE(find("shade"), nullptr);
  downOn("remove");
  EXPECT_EQ(find(removed()), nullptr);
  EXPECT_EQ(find("shade"), nullptr);
  EXPECT_EQ(find("incorrectText"), nullptr);
  int enabled = 0;
  for (int k = 1; k <= 4; ++k) {
    // Adds 1 for an enabled button and 0 for a disabled one. The removed answer is no longer
    // found, which leaves three.
    if (auto* b = find<engine::ImageButton>("answer" + std::to_string(k))) enabled += b->enabled;
  }
  EXPECT_EQ(enabled, 3);
}

TEST_F(Lifelines, RedTintOutlivesTheOverlay) {
  playTo(1);
  int wrong = 0;
  // Stops at the first wrong answer that remove would not take: with 1 right and 2 removed, it
  // picks 3.
  for (int k = 1; k <= 4 && !wrong; ++k) {
    if (k != entry().rightAnswer && k != entry().removedAnswer) wrong = k;
  }
  tapOn("answer" + std::to_string(wrong));
  downOn("hint");
  EXPECT_EQ(find("shade"), nullptr);
  EXPECT_EQ(find<engine::ImageButton>("answer" + std::to_string(wrong))->tint,
            (engine::Color{1, 0, 0}));
}

TEST_F(Lifelines, HintShowsTheClueOnTopAndLeavesTheAnswersAlone) {
  playTo(1);
  downOn("hint");
  auto* t = find<engine::Text>("hintText");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->text, entry().hintText);
  // The last name is the one drawn last, so nothing covers the clue.
  EXPECT_EQ(names().back(), "hintText");
  EXPECT_EQ(label("hintNumberText"), "4");
  EXPECT_EQ(find("hint"), nullptr);
  for (int k = 1; k <= 4; ++k)
    EXPECT_TRUE(find<engine::ImageButton>("answer" + std::to_string(k))->enabled);
}

TEST_F(Lifelines, HintSitsAtItsEntrysOffset) {
  for (const int n : {1, 4, 8, 9}) {
    start();
    playTo(n);
    downOn("hint");
    // The clue stands a quarter of the way down plus the entry's own offset: a height of 1200 and
    // an offset of 30 would give 330.
    EXPECT_DOUBLE_EQ(find("hintText")->y, game().h / 4.0 + game().bank.entry(n).hintOffset) << n;
  }
}

TEST_F(Lifelines, AfterRemoveAndHintOnlySkipIsLeftAndCancelKeepsTheOverlay) {
  playTo(1);
  downOn("remove");
  downOn("hint");
  tapWrongExcept(entry().removedAnswer);
  ASSERT_NE(find("shade"), nullptr);
  // Changed after entry, so the touch finds 0 although the label still shows 5.
  game().state().Skips = 0;
  lines.clear();
  downOn("skip");
  EXPECT_TRUE(sawLine("buy now"));
  EXPECT_TRUE(sawLine("trace: sound click"));
  EXPECT_TRUE(stores().empty());
  EXPECT_NE(find("reward"), nullptr);
  EXPECT_NE(find("skip"), nullptr);
  EXPECT_EQ(label("skipNumberText"), "5");  // the count shown on entry
  tapOn("cancel");
  EXPECT_EQ(find("reward"), nullptr);
  EXPECT_NE(find("shade"), nullptr);
  for (int k = 1; k <= 4; ++k) {
    if (auto* b = find<engine::ImageButton>("answer" + std::to_string(k))) {
      // Cancel enables the remaining answers even though the overlay stays, so the player can go
      // on answering beneath it.
      EXPECT_TRUE(b->enabled);
    }
  }
}

TEST_F(Lifelines, SkipUnderTheOverlaySpendsOneAndCelebrates) {
  playTo(3);
  tapWrongExcept(0);
  lines.clear();
  downOn("skip");
  EXPECT_EQ(game().state().Skips, 4);
  EXPECT_EQ(stores(), (std::vector<std::string>{"trace: store skips skips 4"}));
  EXPECT_EQ(game().director.current(), "next");
  // A skip reports the level like a right answer does, here for question 3.
  EXPECT_TRUE(sawLine("level: 3"));
}

TEST_F(Lifelines, ALifelineAtZeroOnEntryOpensTheDialogAndSpendsNothing) {
  game().state().Hints = 0;
  playTo(2);
  EXPECT_EQ(label("hintNumberText"), "0");
  lines.clear();
  downOn("hint");
  EXPECT_TRUE(sawLine("buy now"));
  EXPECT_TRUE(stores().empty());
  EXPECT_NE(find("reward"), nullptr);
  EXPECT_NE(find("hint"), nullptr);
  EXPECT_EQ(find("hintText"), nullptr);
  // While the dialog is open, lifelines do nothing: no second dialog, nothing spent.
  lines.clear();
  downOn("remove");
  downOn("skip");
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(game().director.current(), "ques2");
  const auto n = names();
  // Two more touches must not have stacked further dialogs on the first.
  EXPECT_EQ(std::count(n.begin(), n.end(), "reward"), 1);
}

TEST_F(Lifelines, UsedUpAtOneComesBackNextVisitAndOpensTheDialog) {
  game().state().Removes = 1;
  playTo(1);
  downOn("remove");
  EXPECT_EQ(label("removeNumberText"), "0");
  answerRight();
  wait(2000);
  tapOn("answer1");
  wait(500 + kUnseenTouchGuard);
  // Using the last one removes the button for that visit only. The next question builds it again
  // even at 0, and touching it there opens the dialog.
  ASSERT_NE(find("remove"), nullptr);
  downOn("remove");
  EXPECT_NE(find("reward"), nullptr);
}

}  // namespace
}  // namespace zorelle::test
