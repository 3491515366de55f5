// The pictures with words on them (the title's ribbon, START, NEXT) are drawn from the player's
// language's own copy ("title-fr.png") where the art has one; the objects keep their names.
#include <functional>
#include <string>

#include "engine/backend/sdl/painter.hpp"
#include "game/screen_names.hpp"
#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

struct Drawn {
  const char* language;
  int pixelW, pixelH;
  const char* suffix;  // what the files' names carry before the extension
};

void PrintTo(const Drawn& d, std::ostream* os) {
  *os << d.language << " " << d.pixelW << "x" << d.pixelH;
}

class PictureLanguage : public GameTest, public ::testing::WithParamInterface<Drawn> {
 protected:
  std::filesystem::path shipped(const std::string& stem) const {
    return std::filesystem::path(ZORELLE_TEST_ASSETS) / (stem + GetParam().suffix + ".png");
  }
  /// The image object of this name on the current screen, or of the button of this name.
  const engine::Image* image(const std::string& name) {
    if (auto* i = find<engine::Image>(name)) return i;
    for (auto* n : objects()) {
      auto* i = dynamic_cast<engine::Image*>(n);
      if (i && n->parent() && n->parent()->name == name) return i;
    }
    return nullptr;
  }
};

TEST_P(PictureLanguage, TheTitleStartAndNextAreDrawnFromTheLanguagesFiles) {
  const auto& d = GetParam();
  language.asked = d.language;
  start(d.pixelW, d.pixelH);
  ASSERT_TRUE(g().render());
  EXPECT_EQ(rt().assets.resolve("title.png"), shipped("title"));
  EXPECT_EQ(rt().assets.resolve("start.png"), shipped("start"));
  // The objects are the same in every language: only the file behind the name changes.
  ASSERT_NE(find<engine::Image>("bgTitle"), nullptr);
  EXPECT_EQ(find<engine::Image>("bgTitle")->file, "title.png");
  playTo(1);
  answerRight();
  wait(2500);
  ASSERT_TRUE(g().render());
  ASSERT_EQ(game().director.current(), "next");
  EXPECT_EQ(rt().assets.resolve("next1.png"), shipped("next1"));
  const auto* next = image(screens::kNextButton);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->file, "next1.png");
  const auto& decodes = g().offscreen()->painter()->decodes();
  for (const char* name : {"title.png", "start.png", "next1.png"}) EXPECT_EQ(decodes.at(name), 1);
  // Pictures without words have one file for every language.
  EXPECT_EQ(rt().assets.resolve("env1.jpg").filename().string().find('-'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PictureLanguage,
    ::testing::Values(Drawn{"en", 390, 844, ""}, Drawn{"en", 1080, 1920, "@2x"},
                      Drawn{"fr", 390, 844, "-fr"}, Drawn{"fr", 1080, 1920, "-fr@2x"}),
    [](const auto& info) {
      return std::string(info.param.language) + "_" + std::to_string(info.param.pixelW);
    });

/// A hash of the pixels of the rows from top to bottom (fractions of the frame's height).
std::size_t band(HeadlessGame& g, double top, double bottom) {
  auto* s = g.offscreen()->surface();
  const auto* row0 = static_cast<const unsigned char*>(s->pixels);
  const int y0 = static_cast<int>(top * s->h), y1 = static_cast<int>(bottom * s->h);
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(row0 + y0 * s->pitch),
                       static_cast<std::size_t>((y1 - y0) * s->pitch)));
}

class PictureLanguageFrame : public GameTest {};

TEST_F(PictureLanguageFrame, OnlyTheWordsOfTheTitleDiffer) {
  // The ribbon's tagline and the START button change; the name above them is the same art.
  std::size_t name[2], ribbon[2], button[2];
  for (int i = 0; i < 2; ++i) {
    language.asked = i == 0 ? "en" : "fr";
    start(390, 844);
    ASSERT_TRUE(g().render());
    name[i] = band(g(), 0.17, 0.25);
    ribbon[i] = band(g(), 0.37, 0.42);
    button[i] = band(g(), 0.83, 0.88);
  }
  EXPECT_EQ(name[0], name[1]);
  EXPECT_NE(ribbon[0], ribbon[1]);
  EXPECT_NE(button[0], button[1]);
}

}  // namespace
}  // namespace zorelle::test
