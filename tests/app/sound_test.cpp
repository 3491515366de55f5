// The sound switch: M silences every channel, the choice outlives the run in a box of its own,
// and a muted game runs exactly as an audible one, only silent. A pause holds what sounds.
#include <fstream>
#include <sstream>

#include "support/fake_audio.hpp"
#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

class Sound : public GameTest {
 protected:
  void SetUp() override {
    device = &mixer;
    start();
  }
  std::string fileOnDisk(const std::string& box) {
    std::ifstream in(dataDir() / (box + ".json"));
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  /// The dump at a few moments from the start button to the end of a celebration.
  std::vector<std::string> playThroughACelebration() {
    std::vector<std::string> seen;
    const auto look = [&] {
      for (auto& l : g().dump()) seen.push_back(l);
    };
    tapOn("start");
    wait(200 + kUnseenTouchGuard);
    answerRight();
    const engine::Millis entered = rt().scheduler.now();
    for (engine::Millis t : {50, 100, 650, 1200, 2000, 4200}) {
      wait(entered + t - rt().scheduler.now());
      look();
    }
    return seen;
  }
  FakeAudioDevice mixer;
};

TEST_F(Sound, MIsRememberedInItsOwnBoxAcrossRuns) {
  const auto lifelineFiles = fileOnDisk("skips") + fileOnDisk("removes") + fileOnDisk("hints");
  EXPECT_FALSE(rt().audio.muted());
  lines.clear();
  key("m");
  EXPECT_TRUE(rt().audio.muted());
  EXPECT_TRUE(sawLine("trace: mute on"));
  EXPECT_TRUE(sawLine("trace: store sound muted 1"));
  EXPECT_EQ(fileOnDisk("sound"), "{\"muted\":1}\n");
  // No lifeline box is touched.
  EXPECT_EQ(fileOnDisk("skips") + fileOnDisk("removes") + fileOnDisk("hints"), lifelineFiles);
  EXPECT_EQ(countLines("trace: store"), 1);

  start();  // the next run
  EXPECT_TRUE(rt().audio.muted());
  EXPECT_TRUE(sawLine("trace: mute on"));
  mixer.calls.clear();
  tapOn("start");
  EXPECT_EQ(mixer.plays(), 0);
  EXPECT_EQ(rt().audio.plays(), 0u);

  key("m");
  EXPECT_FALSE(rt().audio.muted());
  EXPECT_EQ(fileOnDisk("sound"), "{\"muted\":0}\n");
  start();
  EXPECT_FALSE(rt().audio.muted());
  EXPECT_FALSE(sawLine("trace: mute on"));
}

TEST_F(Sound, AnythingButOneInTheBoxMeansSoundOn) {
  for (const char* text :
       {"{\"muted\":0}", "{\"muted\":2}", "{\"muted\":\"yes\"}", "[1]", "", "{\"muted\":1"}) {
    std::ofstream(dataDir() / "sound.json") << text;
    start();
    EXPECT_FALSE(rt().audio.muted()) << text;
  }
  std::ofstream(dataDir() / "sound.json") << "{\"muted\":1}";
  start();
  EXPECT_TRUE(rt().audio.muted());
}

TEST_F(Sound, AMutedGameIsSilentAndOtherwiseTheSame) {
  const auto audible = playThroughACelebration();
  const auto audiblePlays = mixer.plays();
  EXPECT_EQ(sounds(), (std::vector<std::string>{"click", "click", "cheers"}));
  EXPECT_EQ(rt().audio.plays(), 3u);
  EXPECT_GE(audiblePlays, 3);

  key("m");
  game().stock.refill();
  start();
  mixer.calls.clear();
  lines.clear();
  const auto muted = playThroughACelebration();
  EXPECT_EQ(muted, audible);  // every timer and animation ran the same
  EXPECT_EQ(mixer.plays(), 0);
  EXPECT_EQ(rt().audio.plays(), 0u);
  EXPECT_EQ(countLines("trace: sound"), 0);
}

TEST_F(Sound, MutingDuringTheCheerSilencesItAndUnmutingBringsBackWhatStillSounds) {
  tapOn("start");
  wait(200 + kUnseenTouchGuard);
  answerRight();
  wait(1100);  // the cheer starts 100 ms after the screen appears
  ASSERT_TRUE(rt().audio.playing(16));
  const engine::Millis cheered = rt().audio.channel(16).start;
  mixer.calls.clear();
  key("m");
  EXPECT_TRUE(rt().audio.playing(16)) << "silenced, not stopped";
  wait(500);
  key("m");
  EXPECT_EQ(mixer.calls, (std::vector<std::string>{"mute", "unmute"}));
  // The rest of the cheer sounds, and its cap and fade end it when they would have.
  wait(cheered + 3999 - rt().scheduler.now());
  EXPECT_TRUE(rt().audio.playing(16));
  wait(1);
  EXPECT_FALSE(rt().audio.playing(16));
}

TEST_F(Sound, APauseInTheMiddleOfTheCheerHoldsItsFadeAndCap) {
  tapOn("start");
  wait(200 + kUnseenTouchGuard);
  answerRight();
  wait(1100);
  const engine::Millis cheered = rt().audio.channel(16).start;
  const engine::Millis heard = rt().scheduler.now() - cheered;
  mixer.calls.clear();
  rt().audio.pauseAll(true);  // what the window does when it is minimised
  wait(5000);
  rt().audio.pauseAll(false);
  EXPECT_EQ(mixer.calls, (std::vector<std::string>{"pause", "resume"}));
  ASSERT_TRUE(rt().audio.playing(16));
  // As loud as it was: the fade is where it stood when the window went.
  const auto& c = rt().audio.channel(16);
  EXPECT_EQ(rt().audio.soundNow() - *c.fadeStart, heard);
  wait(4000 - heard - 1);
  EXPECT_TRUE(rt().audio.playing(16)) << "no early end";
  wait(1);
  EXPECT_FALSE(rt().audio.playing(16));
}

TEST_F(Sound, MWorksOnEveryScreenAndInTheDialogs) {
  const auto toggles = [&] {
    const bool was = rt().audio.muted();
    key("m");
    const bool flipped = rt().audio.muted() != was;
    key("m");
    return flipped && rt().audio.muted() == was;
  };
  EXPECT_TRUE(toggles()) << "title";
  tapOn("start");
  wait(100);
  EXPECT_TRUE(toggles()) << "during a change of screen";
  wait(100);
  EXPECT_TRUE(toggles()) << "question";
  wait(kUnseenTouchGuard);
  game().state().Skips = 0;
  tapOn("skip");
  ASSERT_NE(find("reward"), nullptr);
  EXPECT_TRUE(toggles()) << "out-of-lifelines dialog";
  EXPECT_NE(find("reward"), nullptr);
}

}  // namespace
}  // namespace zorelle::test
