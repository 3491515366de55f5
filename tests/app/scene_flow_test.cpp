// The change of screens and the discard schedule, played through the headless game.
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <stdexcept>

#include "support/game_fixture.hpp"
#include "support/param_name.hpp"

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

/// A dump taken part-way through a change of screen, and what it must show.
struct MidChange {
  const char* name;
  int question;          // 0: the title's fade to question 1; n: the fade from n's celebration
  engine::Millis after;  // into the change
  const char* layer;     // the one screen whose objects the dump shows
  const char* part;      // that screen's part in the moment
  double alpha;          // its group's opacity
  friend void PrintTo(const MidChange& m, std::ostream* os) { *os << m.name; }
};

class DumpDuringAChange : public SceneFlow, public ::testing::WithParamInterface<MidChange> {};

TEST_P(DumpDuringAChange, ShowsWhatIsDrawnAndWhichScreenEachObjectBelongsTo) {
  const MidChange& m = GetParam();
  if (m.question == 0) {
    tapOn("start");
  } else {
    playTo(m.question);
    answerRight();
    wait(2000);
    tapOn("answer1");
  }
  ASSERT_TRUE(game().director.changing());
  wait(m.after);
  std::set<std::string> layers, parts;
  std::optional<double> groupAlpha;
  for (const auto& line : g().dump()) {
    const auto j = nlohmann::json::parse(line);
    if (j["layer"] == "overlay") continue;
    layers.insert(j["layer"].get<std::string>());
    parts.insert(j["screen"].get<std::string>());
    if (j["kind"] == "group" && j["name"] == m.layer) groupAlpha = j["alpha"].get<double>();
  }
  EXPECT_EQ(layers, std::set<std::string>{m.layer});
  EXPECT_EQ(parts, std::set<std::string>{m.part});
  EXPECT_EQ(groupAlpha, m.alpha);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, DumpDuringAChange,
    ::testing::Values(MidChange{"TitleFadingOut", 0, 50, "start", "leaving", 0.5},
                      MidChange{"QuestionOneFadingIn", 0, 150, "ques1", "entering", 0.5},
                      MidChange{"QuestionOneShown", 0, 200, "ques1", "current", 1},
                      MidChange{"CelebrationFadingOut", 7, 125, "next", "leaving", 0.5},
                      MidChange{"QuestionEightFadingIn", 7, 375, "ques8", "entering", 0.5},
                      MidChange{"QuestionEightShown", 7, 500, "ques8", "current", 1}),
    ByName{});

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
  // Out of skips, Play leads back to the title, whose creation forgets the celebration.
  game().state().Skips = 0;
  downOn("skip");
  tapOn("play");
  ASSERT_EQ(game().director.current(), "start");
  EXPECT_FALSE(game().director.loaded("next"));
  EXPECT_EQ(game().director.creations("next"), 1);
  playTo(2);
  EXPECT_EQ(game().director.creations("next"), 2);
  EXPECT_TRUE(game().director.loaded("next"));
}

TEST_F(SceneFlow, TouchesAndKeysDuringAChangePressNothing) {
  auto* start = find("start");
  ASSERT_NE(start, nullptr);
  const double x = start->worldX(), y = start->worldY();
  tapOn("start");
  ASSERT_TRUE(game().director.changing());
  lines.clear();
  wait(50);  // the title, its start button still enabled, is fading out
  g().tap(x, y);
  key("enter");
  wait(100);  // question 1 is fading in over where the button was
  g().tap(x, y);
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(countLines("trace: scene"), 0);
  wait(50);
  EXPECT_EQ(game().director.current(), "ques1");
  EXPECT_EQ(countLines("trace: scene"), 0);
}

TEST_F(SceneFlow, ARequestMadeDuringAChangeIsDropped) {
  tapOn("start");
  wait(50);
  lines.clear();
  game().director.goTo("next", Effect::None);
  wait(150);
  EXPECT_EQ(game().director.current(), "ques1");
  wait(1000);
  EXPECT_EQ(game().director.current(), "ques1");
  EXPECT_EQ(countLines("trace: scene"), 0);
  EXPECT_FALSE(game().director.loaded("next"));
}

TEST_F(SceneFlow, ARequestForAScreenNeverAddedIsAFault) {
  for (const char* name : {"ques0", "ques51", "Start", "reward", ""}) {
    EXPECT_THROW(game().director.goTo(name, Effect::Fade, 200), std::logic_error) << name;
  }
  // Nothing was asked for: the title stays, with no change under way.
  wait(1000);
  EXPECT_EQ(game().director.current(), "start");
  EXPECT_FALSE(game().director.changing());
  EXPECT_EQ(countLines("trace: scene"), 1);
}

TEST_F(SceneFlow, AfterFiftyTheFinalDialogLeadsStraightToQuestionOne) {
  playTo(50);
  answerRight();
  wait(2000);
  tapOn("answer1");
  ASSERT_NE(find("reward_group"), nullptr);
  lines.clear();
  wait(kUnseenTouchGuard);  // No lies where NEXT was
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
