/*
 * Checks how a screen's pixel size becomes a content area, one uniform scale and the choice of
 * high-resolution images. One table holds tall screens, where the area follows the screen's shape,
 * and the other wide ones, where it stays at 900x1200. For the wide ones the result also goes
 * through the viewport fit, to check where the side strips fall.
 */
#include "app/config.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/display/viewport.hpp"
#include "support/param_name.hpp"

namespace zorelle {
namespace {

// The first pair is the screen in pixels and the rest is what config must return; scale is pixels
// per content unit.
struct Row {
  int pw, ph;
  int w, h;
  double scale;
  bool hiRes;
  friend void PrintTo(const Row& r, std::ostream* os) { *os << r.pw << "x" << r.ph; }
};

class ContentArea : public ::testing::TestWithParam<Row> {};

TEST_P(ContentArea, FollowsTheScreensAspect) {
  const Row r = GetParam();
  const DisplayConfig c = config(r.pw, r.ph);
  EXPECT_EQ(c.width, r.w);
  EXPECT_EQ(c.height, r.h);
  // The tables give four decimals, so the tolerance is half of the last digit: 1920 / 1423 =
  // 1.34926 is listed as 1.3493.
  EXPECT_NEAR(c.scale, r.scale, 5e-5);
  EXPECT_EQ(c.hiRes, r.hiRes);
  // Uniform scale, centred: the uncovered strips stay under 1.5 content units in all.
  EXPECT_LT(r.pw / c.scale - c.width + (r.ph / c.scale - c.height), 1.5);
}

// The smaller of the two ratios is the scale. For 1080x1920, 1080 / 800 = 1.35 and 1920 / 1423 =
// 1.3493, so the height fits exactly and the width leaves about 0.44 units uncovered.
INSTANTIATE_TEST_SUITE_P(Screens, ContentArea,
                         ::testing::Values(Row{640, 960, 800, 1200, 0.8, false},
                                           Row{640, 1136, 800, 1420, 0.8, false},
                                           Row{750, 1334, 800, 1423, 0.9375, false},
                                           Row{1080, 1920, 800, 1423, 1.3493, true},
                                           Row{1125, 2436, 800, 1733, 1.4057, true},
                                           Row{480, 800, 800, 1334, 0.5997, false},
                                           Row{800, 1280, 800, 1280, 1.0, false},
                                           Row{768, 1024, 900, 1200, 0.8533, false},
                                           Row{1536, 2048, 900, 1200, 1.7067, true},
                                           Row{1668, 2388, 839, 1200, 1.9881, true}),
                         test::ByScreen{});

// The game is portrait: landscape screens, desktop windows and a tablet held sideways show the
// 4:3 tablet's area, its whole height on screen and the strips beside it split evenly.
class WideScreen : public ::testing::TestWithParam<Row> {};

TEST_P(WideScreen, ShowsTheTabletsAreaPillarboxed) {
  const Row r = GetParam();
  const DisplayConfig c = config(r.pw, r.ph);
  EXPECT_EQ(c.width, 900);
  EXPECT_EQ(c.height, 1200);
  EXPECT_NEAR(c.scale, r.scale, 5e-5);
  EXPECT_EQ(c.hiRes, r.hiRes);
  const auto vp = engine::Viewport::fit(r.pw, r.ph, c.width, c.height);
  const auto art = vp.area();
  EXPECT_EQ(art.top, 0);
  EXPECT_EQ(art.bottom, r.ph);
  EXPECT_GT(art.left, 0);
  // Edges are whole pixels, so the strips may differ by one. At 844x390 the art is 900 * 0.325 =
  // 292.5 pixels wide, which cannot be centred exactly.
  EXPECT_LE(std::abs(art.left - (r.pw - art.right)), 1);
  // Full-screen art keeps its own aspect, never stretched sideways.
  EXPECT_NEAR(static_cast<double>(art.width()) / art.height(), 0.75, 1.0 / art.height());
}

// At 1280x800 the scale is 800 / 1200, the art is 600 pixels wide and each strip takes 340.
INSTANTIATE_TEST_SUITE_P(Screens, WideScreen,
                         ::testing::Values(Row{844, 390, 900, 1200, 0.325, false},
                                           Row{1280, 800, 900, 1200, 0.6667, false},
                                           Row{1024, 768, 900, 1200, 0.64, false},
                                           Row{2048, 1536, 900, 1200, 1.28, false},
                                           Row{2532, 1170, 900, 1200, 0.975, false},
                                           Row{1000, 1200, 900, 1200, 1.0, false}),
                         test::ByScreen{});

// Here 640 / 800 and 960 / 1200 are both 0.8, so neither direction has anything left over.
TEST(ContentArea, ExactlyThreeToTwoLeavesNoStrip) {
  const DisplayConfig c = config(640, 960);
  EXPECT_DOUBLE_EQ(640 / c.scale, 800);
  EXPECT_DOUBLE_EQ(960 / c.scale, 1200);
}

}  // namespace
}  // namespace zorelle
