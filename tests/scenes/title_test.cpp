// The title screen and its share buttons.
#include <cmath>
#include <ostream>

#include "scenes/start/share.hpp"
#include "support/game_fixture.hpp"
#include "support/param_name.hpp"

namespace zorelle::test {
namespace {

// Opens the title screen and checks its objects, the growth of the start button, the positions on
// different screens and the messages the share buttons hand over. Sounds, composers and opened
// links are read from the trace lines, and the director tells which scene is current or loaded.
// The last test leaves the title for a long game and comes back, comparing a dump of the screen
// taken before with one taken after.
class Title : public GameTest {};

TEST_F(Title, BuildsItsObjectsInOrder) {
  start();
  EXPECT_EQ(names(), (std::vector<std::string>{"bg", "bgTitle", "start", "email", "text"}));
  auto* bg = find<engine::Image>("bg");
  EXPECT_DOUBLE_EQ(bg->alpha, 0.8);
  EXPECT_DOUBLE_EQ(bg->width, 800);
  EXPECT_DOUBLE_EQ(bg->height, 1423);
}

TEST_F(Title, StartButtonGrowsOnEveryTouchDownAndClicks) {
  start();
  auto* b = find<engine::ImageButton>("start");
  // Each touch-down multiplies the scale by 1.2 and a release elsewhere does not undo it: 1.2,
  // then 1.44, then 1.728. Repeated multiplication rounds, hence the small tolerance.
  for (double expected : {1.2, 1.44, 1.728}) {
    downOn("start");
    EXPECT_NEAR(b->xScale(), expected, 1e-12);
    EXPECT_NEAR(b->yScale(), expected, 1e-12);
    g().up(0, 0);  // released elsewhere: no change of screen
  }
  // Equal counts for sounds in general and for clicks rule out any other sound.
  EXPECT_EQ(countLines("trace: sound "), 3);
  EXPECT_EQ(countLines("trace: sound click"), 3);
  EXPECT_EQ(game().director.current(), "start");
}

// Holds window pixels, then expected positions in the game's own units. Apart from startX, a
// centre, these are left and top edges, so the test takes half a button, 60 or 35, from each
// centre.
struct Layout {
  int pw, ph;
  double startX, startTop, shareLeft, mailTop, textTop;
  friend void PrintTo(const Layout& l, std::ostream* os) { *os << l.pw << "x" << l.ph; }
};

class TitleLayout : public Title, public ::testing::WithParamInterface<Layout> {};

TEST_P(TitleLayout, ButtonsKeepTheirDistancesFromTheEdges) {
  const Layout l = GetParam();
  start(l.pw, l.ph);
  auto* s = find<engine::ImageButton>("start");
  EXPECT_DOUBLE_EQ(s->x, l.startX);
  EXPECT_DOUBLE_EQ(s->y - 60, l.startTop);
  EXPECT_DOUBLE_EQ(find("email")->x - 35, l.shareLeft);
  EXPECT_DOUBLE_EQ(find("email")->y - 35, l.mailTop);
  EXPECT_DOUBLE_EQ(find("text")->x - 35, l.shareLeft);
  EXPECT_DOUBLE_EQ(find("text")->y - 35, l.textTop);
}

// Taller screens push the buttons down together: from the first case to the second each top moves
// by 223. The third is wider in game units, so its centre is 450 and the share buttons keep 120
// from the right edge, as 900 - 780 and 800 - 680 show.
INSTANTIATE_TEST_SUITE_P(Screens, TitleLayout,
                         ::testing::Values(Layout{640, 960, 400, 943, 680, 895, 1035},
                                           Layout{1080, 1920, 400, 1166, 680, 1118, 1258},
                                           Layout{768, 1024, 450, 943, 780, 895, 1035}),
                         ByScreen{});

TEST_F(Title, ShareButtonsOpenTheComposersWithTheInvitation) {
  start();
  const std::string link = game().settings.storeLink;
  for (int round = 0; round < 2; ++round) {  // the same content every time
    lines.clear();
    tapOn("email");
    tapOn("text");
    EXPECT_TRUE(
        sawLine("trace: mail to=\"\" subject=\"You think you know Zorelle?\" body=\"Are you a "
                "Zorelle fan?, iTunes- " +
                link + "\" attach=\"Screenshot.png\""));
    EXPECT_TRUE(sawLine("trace: sms body=\"You think you know Zorelle?, iTunes-  " + link + "\""));
    // The expected link comes from the game's own helpers, so this checks that it is opened; the
    // literal texts above pin the wording.
    EXPECT_TRUE(sawLine("trace: open " + engine::mailtoUrl(inviteMail(game().texts, link))));
    EXPECT_EQ(countLines("trace: sound click"), 2);
  }
  EXPECT_EQ(game().director.current(), "start");
}

TEST_F(Title, AfterPlayInTheDialogItLooksAsAtLaunch) {
  start();
  // Taken before any play, so that anything left behind by the game shows up as a difference.
  const auto atLaunch = g().dump();
  game().state().Skips = 0;
  playTo(12);
  downOn("skip");  // at 0: the out-of-lifelines dialog
  tapOn("play");
  EXPECT_EQ(game().director.current(), "start");
  EXPECT_EQ(g().dump(), atLaunch);
  EXPECT_FALSE(game().director.loaded("ques12"));
  EXPECT_FALSE(game().director.loaded("next"));
  // The next celebration is built again.
  tapOn("start");
  wait(200 + kUnseenTouchGuard);
  answerRight();
  // One creation belongs to the way to question 12 and one to this answer, because Play unloaded
  // the scene in between.
  EXPECT_EQ(game().director.creations("next"), 2);
}

}  // namespace
}  // namespace zorelle::test
