// What a player who cannot see the screen meets: the names and roles each screen gives its
// objects, the messages said as the game goes, and a whole round by Tab and Enter alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/access/access_tree.hpp"
#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

class Access : public GameTest {
 protected:
  void SetUp() override { start(); }

  const engine::AccessTree& tree() { return rt().access.tree(); }
  const engine::AccessNode* named(const std::string& name) {
    for (const auto& a : tree()) {
      if (a.name == name) return &a;
    }
    return nullptr;
  }
  /// The names of the tree's buttons, enabled ones only if asked.
  std::vector<std::string> buttons(bool enabledOnly = false) {
    std::vector<std::string> out;
    for (const auto& a : tree()) {
      if (a.role == engine::Role::Button && (a.enabled || !enabledOnly)) out.push_back(a.name);
    }
    return out;
  }
  /// The messages said since start, as the trace quotes them.
  std::vector<std::string> said() {
    std::vector<std::string> out;
    for (const auto& l : lines) {
      if (l.starts_with("trace: say ")) out.push_back(l.substr(11));
    }
    return out;
  }
  static std::string q(const std::string& s) { return engine::quoted(s); }
  const QuestionEntry& entry() { return game().bank.entry(*game().state().level); }
  std::string answer(int k) {
    return std::string(1, static_cast<char>('A' + k - 1)) + ": " + entry().answerTexts[k - 1];
  }
};

TEST_F(Access, TitleNamesItsButtonsAndSaysItsName) {
  EXPECT_EQ(tree().front().role, engine::Role::Heading);
  EXPECT_EQ(tree().front().name, "Zorelle Trivia");
  EXPECT_EQ(buttons(), (std::vector<std::string>{"Start", "Invite a friend by mail",
                                                 "Invite a friend by text message"}));
  EXPECT_EQ(said(), (std::vector<std::string>{q("Zorelle Trivia")}));
  // The dump carries the same, beside the object's own name.
  const auto dump = g().dump();
  EXPECT_TRUE(std::any_of(dump.begin(), dump.end(), [](const std::string& l) {
    return l.find(R"("name":"start")") != std::string::npos &&
           l.find(R"("role":"button","label":"Start")") != std::string::npos;
  }));
}

TEST_F(Access, QuestionHeadingAnswersInTheirGroupAndLifelineCounts) {
  playTo(3);
  const auto& e = entry();
  ASSERT_NE(named("Question 3 of 50: " + e.prompt), nullptr);
  EXPECT_EQ(named("Question 3 of 50: " + e.prompt)->role, engine::Role::Heading);
  const auto* group = named(e.prompt);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->role, engine::Role::Group);
  const int groupIndex = static_cast<int>(group - tree().data());
  for (int k = 1; k <= 4; ++k) {
    const auto* a = named(answer(k));
    ASSERT_NE(a, nullptr) << k;
    EXPECT_EQ(a->parent, groupIndex);
  }
  EXPECT_EQ(buttons().size(), 7u);
  EXPECT_EQ(buttons()[4], "Skip, 5 left");
  EXPECT_EQ(buttons()[5], "Remove a wrong answer, 5 left");
  EXPECT_EQ(buttons()[6], "Hint, 5 left");
  EXPECT_EQ(said().back(), q("Question 3 of 50. " + e.prompt));
  // Its rectangle is where the button is drawn: 750x1334 shows the content at 0.9375.
  const auto* first = named(answer(1));
  auto* drawn = find<engine::ImageButton>("answer1");
  EXPECT_EQ(first->rect.left, static_cast<int>(std::floor((drawn->x - 350) * 0.9375 + 0.5)));
  EXPECT_EQ(first->rect.width(), 656);
}

TEST_F(Access, EveryOutcomeAndLifelineIsSaidAndShownInTheTree) {
  game().state().Removes = 1;
  playTo(1);
  const auto& e = entry();
  const int wrong = e.rightAnswer == 1 || e.removedAnswer == 1
                        ? (e.rightAnswer == 2 || e.removedAnswer == 2 ? 3 : 2)
                        : 1;
  tapOn("answer" + std::to_string(wrong));
  const auto* chosen = named(answer(wrong) + ", wrong");
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->chosen, engine::Chosen::Wrong);
  EXPECT_EQ(said().back(), q("Incorrect answer. Use a lifeline."));
  // Locked answers are disabled: only the lifelines can be pressed.
  EXPECT_EQ(buttons(true), (std::vector<std::string>{
                               "Skip, 5 left", "Remove a wrong answer, 1 left", "Hint, 5 left"}));
  tapOn("remove");
  EXPECT_EQ(said().back(), q("Removed: " + e.answerTexts[e.removedAnswer - 1] + "."));
  EXPECT_EQ(named(answer(e.removedAnswer)), nullptr);  // a removed answer leaves the tree
  EXPECT_EQ(named("Remove a wrong answer, 1 left"), nullptr);
  tapOn("hint");
  EXPECT_EQ(said().back(), q("Hint: " + e.hintText + "."));
  ASSERT_NE(named(e.hintText), nullptr);
  EXPECT_EQ(named(e.hintText)->role, engine::Role::Text);
  tapOn("skip");
  const auto s = said();
  ASSERT_GE(s.size(), 2u);
  EXPECT_EQ(s[s.size() - 2], q("Skipped."));
  EXPECT_TRUE(s.back().starts_with(q("Correct! ").substr(0, 10))) << s.back();
  // NEXT is offered only once it can be pressed, and said to be ready then.
  EXPECT_EQ(named("Next"), nullptr);
  wait(1999);
  EXPECT_EQ(named("Next"), nullptr);
  wait(1);
  ASSERT_NE(named("Next"), nullptr);
  EXPECT_EQ(said().back(), q("Next is ready."));
  // Never the same message twice in a row.
  const auto all = said();
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
}

TEST_F(Access, OutOfLifelinesDialogIsNamedByItsMessageAndHoldsTheFocus) {
  game().state().Skips = 0;
  playTo(1);
  for (int i = 0; i < 5; ++i) key("tab");
  ASSERT_EQ(rt().access.focused().get(), find("skip"));
  key("enter");
  const auto* dialog = named("You are down to Zero!  Start Again?...");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->role, engine::Role::Dialog);
  EXPECT_EQ(said().back(), q("You are down to Zero!  Start Again?..."));
  EXPECT_EQ(rt().access.focused(), nullptr);  // on the dialog itself, as on a page
  key("tab");
  EXPECT_EQ(rt().access.focused().get(), find("play"));
  key("tab");
  EXPECT_EQ(rt().access.focused().get(), find("cancel"));
  key("tab");  // round again, never out to the screen beneath
  EXPECT_EQ(rt().access.focused().get(), find("play"));
  key("shift+tab");
  key("enter");
  EXPECT_EQ(find("reward"), nullptr);
  EXPECT_EQ(rt().access.focused().get(), find("skip"));  // back where it was opened from
}

TEST_F(Access, TabAndEnterPlayAWholeRoundToTheFinalDialogWithoutATouch) {
  key("tab");  // shows the focus, on START
  ASSERT_EQ(rt().access.focused().get(), find("start"));
  key("enter");
  wait(200 + kUnseenTouchGuard);
  for (int n = 1; n <= 50; ++n) {
    ASSERT_EQ(game().director.current(), "ques" + std::to_string(n));
    ASSERT_EQ(rt().access.focused(), nullptr);  // each screen's focus on none of its buttons
    for (int k = 1; k <= entry().rightAnswer; ++k) key("tab");
    key("space");
    ASSERT_EQ(game().director.current(), "next");
    wait(2000);
    key("enter");  // NEXT, the screen's own key, once it can be pressed
    wait(500 + kUnseenTouchGuard);
  }
  ASSERT_NE(find("reward_group"), nullptr);
  EXPECT_EQ(rt().access.focused(), nullptr);
  key("tab");
  EXPECT_EQ(rt().access.focused().get(), find("yes"));
  EXPECT_EQ(sounds().size(), 1u + 50 * 3);  // START, and each answer, cheer and NEXT
}

TEST_F(Access, TheFocusNeverRestsOnADisabledButton) {
  playTo(1);  // question 1: B is right, C is the one remove takes
  const auto focusedIsEnabled = [&](const char* after) {
    rt().access.refresh();
    auto b = rt().access.focused();
    ASSERT_NE(b, nullptr) << after;
    EXPECT_TRUE(b->enabled) << after << ": " << b->name;
  };
  // Tabs on until the focus is on this button; false where it never gets there (a round of
  // the screen's buttons is far fewer tabs).
  const auto tabTo = [&](const char* name) {
    for (int i = 0; i < 16 && rt().access.focused().get() != find(name); ++i) key("tab");
    return rt().access.focused().get() == find(name);
  };
  key("tab");  // A
  key("enter");
  focusedIsEnabled("a wrong answer by its focus");
  key("h");  // lifts the cover
  ASSERT_TRUE(tabTo("answer4"));
  key("enter");
  focusedIsEnabled("a second wrong answer by its focus");
  key("r");
  ASSERT_TRUE(tabTo("answer1"));
  tapOn("answer1");  // a third, by a touch on the focused answer
  focusedIsEnabled("a wrong answer tapped under the focus");
  // Under a cover the dialog's Cancel gives the answers back; a wrong one locks them again.
  game().state().Skips = 0;
  key("s");
  key("c");
  wait(kUnseenTouchGuard);
  ASSERT_TRUE(tabTo("answer1"));
  key("enter");
  focusedIsEnabled("a wrong answer under the cover");
}

}  // namespace
}  // namespace zorelle::test
