// The SDL_mixer device on SDL's dummy audio driver: what the mixer itself reports.
#include "engine/backend/sdl/mixer_device.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace engine::sdl {
namespace {

TEST(MixerDevice, ASoundStartedInTheBackgroundWaitsForTheWindowsReturn) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // never a real sound card in a test
  MixerDevice mixer;
  if (!mixer.ok()) GTEST_SKIP() << "no audio device, not even the dummy one";
  ASSERT_TRUE(mixer.load(0, std::string(ZORELLE_TEST_ASSETS) + "/cheers.mp3"));
  // The mixer stamps a pause with the tick count, which reads 0 in SDL's first millisecond.
  SDL_Delay(5);
  mixer.play(0, 15, 4000);
  EXPECT_FALSE(mixer.channelPaused(15));
  mixer.pauseAll(true);  // focus lost or minimised
  EXPECT_TRUE(mixer.channelPaused(15));
  mixer.play(0, 14, 4000);  // the cheer's timer fires while the window is away
  EXPECT_TRUE(mixer.channelPaused(14));
  mixer.pauseAll(false);
  EXPECT_FALSE(mixer.channelPaused(14));
  EXPECT_FALSE(mixer.channelPaused(15));
  mixer.play(0, 13, 4000);
  EXPECT_FALSE(mixer.channelPaused(13));
}

TEST(MixerDevice, APausedPlayHoldsItsPlaceSoItsCapAndFadeWait) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  MixerDevice mixer;
  if (!mixer.ok()) GTEST_SKIP() << "no audio device, not even the dummy one";
  ASSERT_TRUE(mixer.load(0, std::string(ZORELLE_TEST_ASSETS) + "/cheers.mp3"));
  mixer.play(0, 15, 4000);
  mixer.fadeOut(15, 4000);
  for (int i = 0; i < 200 && mixer.playedFrames(15) == 0; ++i) SDL_Delay(5);
  ASSERT_GT(mixer.playedFrames(15), 0) << "the dummy driver mixes nothing";
  mixer.pauseAll(true);
  SDL_Delay(20);  // a block being mixed as the pause came may still finish
  const auto held = mixer.playedFrames(15);
  SDL_Delay(100);
  EXPECT_EQ(mixer.playedFrames(15), held);
  mixer.pauseAll(false);
  for (int i = 0; i < 200 && mixer.playedFrames(15) == held; ++i) SDL_Delay(5);
  EXPECT_GT(mixer.playedFrames(15), held);
}

}  // namespace
}  // namespace engine::sdl
