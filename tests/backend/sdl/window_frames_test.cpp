// The window's loop draws a frame only when what the screen shows has changed: a still title is
// drawn once or twice, however often the loop wakes for a timer that changes nothing, and then
// the loop waits (with a frame limit, it ends there); on SDL's own stand-in display.
#include <gtest/gtest.h>

#include "app/config.hpp"
#include "app/desktop/headless_game.hpp"
#include "engine/backend/sdl/window.hpp"
#include "support/temp_dir.hpp"

namespace zorelle::test {
namespace {

TEST(WindowFrames, AStillTitleIsDrawnOnceOrTwiceWhateverWakesTheLoop) {
  engine::sdl::Libraries libs(true);
  ASSERT_TRUE(libs.videoOk());
  engine::sdl::Window window("Zorelle Trivia", 450, 800);
  ASSERT_TRUE(window.ok()) << window.error();
  TempDir data;
  engine::FileBoxes files(data.path());
  SessionOptions o;
  o.assetDir = ZORELLE_TEST_ASSETS;
  o.dataDir = data.path();
  window.outputSize(o.pixelWidth, o.pixelHeight);
  engine::sdl::Fonts fonts;
  Session session(onTheDesktop(o, files), fonts);
  session.start();
  // Timers that change nothing on the screen wake the loop four times, each well after the
  // last frame (the first one, with every picture to upload, is slow on a software renderer).
  int fired = 0;
  for (int i = 1; i <= 4; ++i) session.runtime->scheduler.after(500 * i, [&fired] { ++fired; });
  window.quitAfterFrames = 30;  // and ends once the screen has settled
  window.run(*session.runtime, fonts, session.display.width, session.display.height,
             kFramesPerSecond);
  EXPECT_EQ(fired, 4) << "the loop settled before the timers were due";
  EXPECT_GE(window.frames(), 1u);
  EXPECT_LE(window.frames(), 2u) << "frames drawn of a title that does not move";
}

}  // namespace
}  // namespace zorelle::test
