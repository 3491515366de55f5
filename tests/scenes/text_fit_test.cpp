// Every text of the game's own, in every language, stays inside what holds it (its button, its
// panel, the screen) on the phones' screens, measured with the real fonts on the real screens.
#include <algorithm>
#include <fstream>
#include <ostream>

#include "support/asset_folder.hpp"
#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

struct FitCase {
  const char* language;
  int pw, ph;
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.language << " " << c.pw << "x" << c.ph;
}

struct Box {
  double left, top, right, bottom;
};

class TextFit : public GameTest, public ::testing::WithParamInterface<FitCase> {
 protected:
  void SetUp() override {
    folder.offer(GetParam().language);
    assets_ = folder.path();
    language.asked = GetParam().language;
    start(GetParam().pw, GetParam().ph);
    ASSERT_EQ(game().language, GetParam().language);
  }

  Box boxOf(const engine::Node& n) {
    const auto e = rt().stage.extent(n);
    return {n.x - e.w / 2, n.y - e.h / 2, n.x + e.w / 2, n.y + e.h / 2};
  }

  /// The text's drawn box lies inside the holder's, less padding at each side, and inside the
  /// screen.
  void expectInside(const std::string& text, const std::string& holder, double padding = 0) {
    const auto* t = find(text);
    const auto* h = find(holder);
    ASSERT_NE(t, nullptr) << text;
    ASSERT_NE(h, nullptr) << holder;
    const Box in = boxOf(*t), out = boxOf(*h);
    const std::string what = text + " \"" + shownText(*t) + "\" in " + holder;
    EXPECT_GE(in.left, out.left + padding) << what;
    EXPECT_LE(in.right, out.right - padding) << what;
    EXPECT_GE(in.top, out.top) << what;
    EXPECT_LE(in.bottom, out.bottom) << what;
    EXPECT_GE(in.left, 0) << what;
    EXPECT_LE(in.right, game().w) << what;
  }

  static std::string shownText(const engine::Node& n) {
    if (const auto* t = dynamic_cast<const engine::Text*>(&n)) return t->text;
    if (const auto* b = dynamic_cast<const engine::TextBox*>(&n)) return b->text;
    return {};
  }

  /// A dialog's message: no wrapped line wider than its box, the box inside the panel and above
  /// the first button, each word inside its button.
  void expectDialogFits(const std::string& first, const std::string& second) {
    auto* message = find<engine::TextBox>("message");
    ASSERT_NE(message, nullptr);
    for (const auto& line : rt().stage.lines(*message)) {
      EXPECT_LE(rt().platform.metrics.width(message->font, message->size, line), message->width)
          << line;
    }
    expectInside("message", "panel");
    EXPECT_LE(boxOf(*message).bottom, boxOf(*find(first)).top) << message->text;
    expectInside(first + "Text", first, kWordPadding);
    expectInside(second + "Text", second, kWordPadding);
  }

  static constexpr double kWordPadding = 20, kPanelPadding = 20;
  AssetFolder folder;
};

TEST_P(TextFit, QuestionScreenAndTheOutOfLifelinesDialog) {
  playTo(1);
  answerWrong();
  expectInside("incorrectText", "shade", kPanelPadding);
  downOn("hint");
  // Every lifeline spent: the dialog opens over the question.
  game().state().Skips = 0;
  downOn("skip");
  ASSERT_NE(find("reward"), nullptr);
  expectDialogFits("play", "cancel");
}

TEST_P(TextFit, EveryPraiseLineOnTheCelebration) {
  playTo(1);
  answerRight();
  auto* praise = find<engine::Text>("text1");
  ASSERT_NE(praise, nullptr);
  for (const auto& line : game().texts.praise()) {
    praise->text = line.text;
    praise->size = line.size;
    expectInside("text1", "panel", kPanelPadding);
  }
}

TEST_P(TextFit, FinalDialog) {
  playTo(50);
  answerRight();
  wait(2000);
  tapOn("answer1");
  ASSERT_NE(find("reward_group"), nullptr);
  expectDialogFits("yes", "no");
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit,
                         ::testing::Values(FitCase{"en", 320, 568}, FitCase{"en", 390, 844},
                                           FitCase{"en", 750, 1334}, FitCase{"en", 1080, 1920},
                                           FitCase{"fr", 320, 568}, FitCase{"fr", 390, 844},
                                           FitCase{"fr", 750, 1334}, FitCase{"fr", 1080, 1920}),
                         [](const auto& info) {
                           return std::string(info.param.language) + "_" +
                                  std::to_string(info.param.pw) + "x" +
                                  std::to_string(info.param.ph);
                         });

}  // namespace
}  // namespace zorelle::test
