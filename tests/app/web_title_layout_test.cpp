// The web page paints the title from src/app/web/title_layout.json before the game's code has
// arrived, and the game's first frame then takes over: the file must say exactly what the title
// draws on every shape of screen, or the picture would jump.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

struct ScreenSize {
  int w, h;
};

class WebTitleLayout : public GameTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  static nlohmann::json layout() {
    const auto file =
        std::filesystem::path(ZORELLE_TEST_ASSETS).parent_path() / "src/app/web/title_layout.json";
    std::ifstream in(file);
    return nlohmann::json::parse(in).at("images");
  }
};

TEST_P(WebTitleLayout, SaysWhatTheTitleDraws) {
  start(GetParam().w, GetParam().h);
  const double cw = game().w, ch = game().h;
  const auto at = [&](const nlohmann::json& c) {
    return c.at(0).get<double>() + c.at(1).get<double>() * cw + c.at(2).get<double>() * ch;
  };
  const auto images = layout();
  const auto drawn = rt().stage.drawList();
  ASSERT_EQ(drawn.size(), images.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const auto& c = drawn[i];
    const auto& want = images.at(i);
    SCOPED_TRACE(c.source);
    EXPECT_EQ(c.kind, engine::DrawCommand::Kind::Image);
    EXPECT_FALSE(c.tinted);
    EXPECT_EQ(c.source, want.at("image").get<std::string>());
    EXPECT_DOUBLE_EQ(c.alpha, want.at("alpha").get<double>());
    EXPECT_DOUBLE_EQ(c.cx, at(want.at("cx")));
    EXPECT_DOUBLE_EQ(c.cy, at(want.at("cy")));
    EXPECT_DOUBLE_EQ(c.w, at(want.at("w")));
    EXPECT_DOUBLE_EQ(c.h, at(want.at("h")));
  }
}

// Phones of several shapes, a 4:3 tablet, and a landscape screen that is pillarboxed.
INSTANTIATE_TEST_SUITE_P(Screens, WebTitleLayout,
                         ::testing::Values(ScreenSize{1170, 2532}, ScreenSize{640, 1136},
                                           ScreenSize{1080, 2400}, ScreenSize{1536, 2048},
                                           ScreenSize{2048, 1536}, ScreenSize{1000, 1300}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace zorelle::test
