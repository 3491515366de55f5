// The web page's load order: the title's pictures are asked for before the game runs, and an
// early START waits for question 1's files, so the lists must name what those screens draw.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app/asset_list.hpp"
#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

class WebLoadOrder : public GameTest {
 protected:
  /// Every file the current screen draws from: its images and its texts' font files.
  std::set<std::string> drawnFiles() {
    std::set<std::string> files;
    for (const auto& c : rt().stage.drawList()) {
      if (c.kind == engine::DrawCommand::Kind::Image) files.insert(c.source);
      if (c.kind != engine::DrawCommand::Kind::Text) continue;
      for (const auto& f : kFontFiles) {
        if (c.font == f.name) files.insert(f.file);
      }
    }
    return files;
  }

  static std::set<std::string> listed(const std::string& group) {
    const auto file =
        std::filesystem::path(ZORELLE_TEST_ASSETS).parent_path() / "src/app/web/load_order.json";
    std::ifstream in(file);
    const auto order = nlohmann::json::parse(in);
    return order.at(group).get<std::set<std::string>>();
  }
};

TEST_F(WebLoadOrder, NamesWhatTheTitleAndQuestionOneDraw) {
  start();
  EXPECT_EQ(drawnFiles(), listed("title"));
  tapOn("start");
  wait(1000);
  ASSERT_EQ(game().director.current(), "ques1");
  EXPECT_EQ(drawnFiles(), listed("question"));
}

}  // namespace
}  // namespace zorelle::test
