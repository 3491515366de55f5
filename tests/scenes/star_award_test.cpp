// The three stars, their flashes and their sparkle bursts, event by event.
#include <cmath>

#include "scenes/next/sparkle_rows.hpp"
#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

// Steps the clock through the celebration after a right answer and checks where stars, flashes and
// sparkles are at given milliseconds. SetUp records the entry time in t0 and the middle of the
// screen in cx and cy; at() moves on to a time counted from t0, so the times within a test must
// rise. Star s lands at 100 + 300 * s: 400, 700 and 1000. Its flash then shows for 500 ms and its
// 44 sparkles last 1000 ms. Checks one millisecond before a change and again on it pin down the
// exact moment.
class Stars : public GameTest {
 protected:
  void SetUp() override {
    start();
    playTo(1);
    answerRight();  // the celebration's entry is at time t0
    t0 = rt().scheduler.now();
    cx = game().w / 2.0;
    cy = game().h / 2.0;
  }
  // Turns a time since entry into a wait from now: if the clock stands at t0 + 700, at(900) waits
  // 200.
  void at(engine::Millis t) { wait(t0 + t - rt().scheduler.now()); }
  engine::Image* img(const std::string& n) { return find<engine::Image>(n); }
  // Looks up each row's sparkle by name, such as "ball1a" for burst 1 and suffix "a"; each one
  // found adds 1.
  int sparkles(int burst) {
    int count = 0;
    for (const auto& row : kSparkleRows) {
      count += find("ball" + std::to_string(burst) + row.suffix) != nullptr;
    }
    return count;
  }
  // A higher index is drawn further up; a missing name gives the size of the list.
  std::ptrdiff_t order(const std::string& name) {
    const auto n = names();
    return std::find(n.begin(), n.end(), name) - n.begin();
  }
  engine::Millis t0 = 0;
  double cx = 0, cy = 0;
};

TEST_F(Stars, NineObjectsStartInTheirPlaces) {
  const auto n = names();
  const auto first = std::find(n.begin(), n.end(), "outline1");
  // Must stop the test here, as the next check reads nine names from this position.
  ASSERT_NE(first, n.end());
  EXPECT_EQ(std::vector<std::string>(first, first + 9),
            (std::vector<std::string>{"outline1", "outline2", "outline3", "star1", "flash1",
                                      "star2", "flash2", "star3", "flash3"}));
  EXPECT_DOUBLE_EQ(img("star1")->x, -100);
  EXPECT_DOUBLE_EQ(img("star1")->y, game().h + 100);
  EXPECT_DOUBLE_EQ(img("star2")->y, game().h + 320);
  EXPECT_DOUBLE_EQ(img("star3")->x, game().w + 100);
  // The flashes exist from the start but stay hidden until their star lands.
  for (int s = 1; s <= 3; ++s) EXPECT_FALSE(img("flash" + std::to_string(s))->visible);
}

TEST_F(Stars, TheTimelineHoldsEventByEvent) {
  const double spot[3] = {cx - 140, cx, cx + 140};
  const auto flashShown = [&](int s) { return img("flash" + std::to_string(s))->visible; };
  // Exact positions are right here because it runs at the landing time itself, when the star's
  // move is complete.
  const auto landed = [&](int s) {
    const std::string n = std::to_string(s);
    EXPECT_DOUBLE_EQ(img("star" + n)->x, spot[s - 1]);
    EXPECT_DOUBLE_EQ(img("star" + n)->y, cy + 120);
    auto* f = img("flash" + n);
    EXPECT_TRUE(f->visible);
    EXPECT_DOUBLE_EQ(f->x, spot[s - 1]);  // on the landing spot, never at cy + 30
    EXPECT_DOUBLE_EQ(f->y, cy + 120);
    EXPECT_DOUBLE_EQ(f->xScale(), -3.2);  // 384 by 384, upside down
    EXPECT_DOUBLE_EQ(f->yScale(), -3.2);
    // The image is 120 wide: 120 * 3.2 = 384. abs() drops the sign that turns it upside down.
    EXPECT_DOUBLE_EQ(std::abs(f->width * f->xScale()), 384);
    EXPECT_EQ(sparkles(s), 44);
  };
  at(250);  // star 1 on its way
  EXPECT_GT(img("star1")->x, -100);
  EXPECT_LT(img("star1")->x, spot[0]);
  at(399);
  EXPECT_FALSE(flashShown(1));
  at(400);
  landed(1);
  at(699);
  EXPECT_FALSE(flashShown(2));
  at(700);
  landed(2);
  // The stars' events overlap and the clock cannot go back, so the checks follow the time and not
  // the star: flash 1 ends at 900, between the landings of stars 2 and 3.
  at(899);
  EXPECT_TRUE(flashShown(1));
  at(900);
  EXPECT_FALSE(flashShown(1));
  at(999);
  EXPECT_FALSE(flashShown(3));
  at(1000);
  landed(3);
  at(1199);
  EXPECT_TRUE(flashShown(2));
  at(1200);
  EXPECT_FALSE(flashShown(2));
  at(1399);
  EXPECT_EQ(sparkles(1), 44);
  at(1400);
  EXPECT_EQ(sparkles(1), 0);
  at(1499);
  EXPECT_TRUE(flashShown(3));
  at(1500);
  EXPECT_FALSE(flashShown(3));
  at(1700);
  EXPECT_EQ(sparkles(2), 0);
  at(1999);
  EXPECT_EQ(sparkles(3), 44);
  at(2000);
  EXPECT_EQ(sparkles(3), 0);
  // By now the button to the next question takes touches, which is why playTo waits 2000 before
  // tapping it.
  EXPECT_TRUE(find<engine::ImageButton>("answer1")->enabled);
  for (int s = 1; s <= 3; ++s) EXPECT_DOUBLE_EQ(img("star" + std::to_string(s))->y, cy + 120);
}

TEST_F(Stars, BurstsStartRightOfTheirSpotsAndStackAboveTheFlashes) {
  at(700);
  EXPECT_LT(order("ball1a"), order("flash2"));   // burst 1 still flying, under flash 2
  EXPECT_LT(order("flash2"), order("ball2a"));   // burst 2 above flash 2
  EXPECT_LT(order("answer1"), order("flash2"));  // the flash covers the next button too
  at(1000);
  // Each burst starts 30 units right of its star: cx - 140 + 30 = cx - 110.
  const double starts[3] = {cx - 110, cx + 30, cx + 170};
  for (int s = 1; s <= 3; ++s) {
    const auto& row = kSparkleRows[0];
    auto* b = img("ball" + std::to_string(s) + "a");
    // The share of the flight done, from the landing time of star s. At 1000 burst 3 has just
    // begun, so p is 0 and the sparkle is at its start; burst 2 has flown for 300 ms.
    const double p = (1000.0 - (100 + 300 * s)) / row.time;
    if (p >= 1) continue;  // row a of burst 1 and 2 has finished flying
    EXPECT_NEAR(b->x, starts[s - 1] + row.dx * p, 1e-9);
    EXPECT_NEAR(b->y, cy + 120 + row.dy * p, 1e-9);
    EXPECT_DOUBLE_EQ(b->width, 15);
  }
}

TEST_F(Stars, LongRowsAreRemovedBeforeTheyLand) {
  at(400);
  // Holds a share in the sparkle so that it can still be read after the screen drops it at 1400; a
  // plain pointer could dangle by then.
  auto qq = find("ball1qq")->shared_from_this();
  const double startX = qq->x;
  at(1399);
  EXPECT_GT(qq->alpha, 0);
  at(1400);
  EXPECT_TRUE(qq->removed());
  EXPECT_LT(std::abs(qq->x - startX), 85);  // stopped short of its 85 units
  at(1460);
  EXPECT_GT(qq->alpha, 0);  // the tween of a removed sparkle has no further effect
}

}  // namespace
}  // namespace zorelle::test
