// The game's pictures as a player's screens draw them: each scaled once to each pixel size it
// is drawn at, however often a screen comes back, and decoded once.
#include <gtest/gtest.h>

#include <string>

#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

class PictureSizes : public GameTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(PictureSizes, EachIsScaledOnceToEachSizeAcrossQuestionsAndCelebrations) {
  const auto [w, h] = GetParam();
  start(w, h);
  ASSERT_TRUE(g().render());
  tapOn("start");
  wait(200);
  for (int q = 1; q <= 6; ++q) {  // the portraits come round again from question 6
    ASSERT_TRUE(g().render());
    answerRight();
    for (int i = 0; i < 4; ++i) {  // the stars fly and burst: a frame every 250 ms
      wait(250);
      ASSERT_TRUE(g().render());
    }
    wait(1000);
    tapOn("answer1");  // NEXT
    wait(500);
  }
  const auto* painter = g().offscreen()->painter();
  ASSERT_FALSE(painter->scalings().empty());
  for (const auto& [size, n] : painter->scalings()) EXPECT_EQ(n, 1) << size;
  for (const auto& [file, n] : painter->decodes()) EXPECT_EQ(n, 1) << file;
}

INSTANTIATE_TEST_SUITE_P(Screens, PictureSizes,
                         ::testing::Values(std::pair{360, 640}, std::pair{1080, 1920},
                                           std::pair{1536, 2048}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" +
                                  std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace zorelle::test
