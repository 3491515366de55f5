// Sound channels: reserved numbered channels, capped plays, fades and stops, as the game's
// clock sees them.
#include "engine/audio/audio.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/console.hpp"
#include "engine/motion/scheduler.hpp"
#include "support/fake_audio.hpp"

namespace engine {
namespace {

using FakeDevice = zorelle::test::FakeAudioDevice;

// Time here is the scheduler's and moves when a test calls advanceTo, so ends can be checked to
// the millisecond. The fake device logs its calls as text, counting channels from 0 where the game
// counts from 1: channel 16 appears as "on 15".
class AudioTest : public ::testing::Test {
 protected:
  /// The sounds played, by name, as the trace reports them (the engine keeps no record).
  std::vector<std::string> traced() const {
    std::vector<std::string> out;
    for (const auto& l : lines) {
      // The prefix is 13 characters long, so the name runs from there to the next space; if no
      // space follows, substr takes the rest of the line.
      if (l.rfind("trace: sound ", 0) == 0) out.push_back(l.substr(13, l.find(' ', 13) - 13));
    }
    return out;
  }
  std::vector<std::string> lines;
  // Declaration order matters: audio is built from the clock, console and device above it, and the
  // sound ids below come from audio.
  Scheduler clock;
  Console console{nullptr, [this](std::string_view l) { lines.emplace_back(l); }};
  FakeDevice device;
  Audio audio{clock, console, &device};
  SoundId click = audio.load("click", "click.mp3");
  SoundId song = audio.load("song", "song.mp3");
  SoundId unknown = audio.load("unknown", "missing.mp3");  // length not known
};

TEST_F(AudioTest, FreeChannelPlaysNeverTakeTheNumberedChannels) {
  audio.playOn(3, song, 50000);
  for (int i = 0; i < 40; ++i) {  // more than the 16 free channels, so some are reused
    // Moving the clock before each play gives it a start time of its own (10, 20, up to 400),
    // which is how the loop below finds the channel just picked.
    clock.advanceTo(clock.now() + 10);
    // A click lasts 300 ms, so at the seventeenth play, at 170 ms, none has ended and a busy
    // channel has to give way.
    const SoundId s = i % 2 ? click : unknown;
    audio.play(s);
    // The device plays on the very channel the game picked.
    int picked = 0;
    for (int n = Audio::kReserved + 1; n <= Audio::kChannels; ++n) {
      if (audio.channel(n).start == clock.now()) picked = n;
    }
    ASSERT_NE(picked, 0);
    EXPECT_EQ(device.calls.back(),
              "play " + std::to_string(s.index) + " on " + std::to_string(picked - 1));
  }
  for (int n = 1; n <= Audio::kReserved; ++n) {
    if (n == 3) continue;
    EXPECT_FALSE(audio.channel(n).sound) << "channel " << n;
  }
  EXPECT_TRUE(audio.playing(3));
  EXPECT_EQ(audio.channel(3).sound.index, song.index);
  for (int n = Audio::kReserved + 1; n <= Audio::kChannels; ++n) {
    EXPECT_TRUE(audio.channel(n).sound) << "channel " << n << " never used";
  }
  // One numbered play plus 40 free ones: reusing a channel sends the device no separate halt.
  EXPECT_EQ(device.calls.size(), 41u);
}

TEST_F(AudioTest, FreeChannelGoesToAnIdleOneBeforeTakingABusyOne) {
  audio.play(song);
  // The song still sounds after 1 ms, so the click has to go to the next channel and leave the
  // song where it is.
  clock.advanceTo(1);
  audio.play(click);
  EXPECT_TRUE(audio.playing(Audio::kReserved + 1));
  EXPECT_TRUE(audio.playing(Audio::kReserved + 2));
  EXPECT_EQ(audio.channel(Audio::kReserved + 1).sound.index, song.index);
}

TEST_F(AudioTest, NumberedPlayLastsAtMostItsCap) {
  struct Case {
    SoundId* sound;
    Millis cap, endsAt;
  };
  const Case cases[] = {
      {&song, 4000, 4000},     // long sound: cut off
      {&unknown, 4000, 4000},  // length unknown: the cap still holds
      {&click, 4000, 300},     // short sound: ends by itself
  };
  for (const auto& c : cases) {
    // The clock is not reset between cases, so ends count from here: the third case starts at
    // 10000, still plays at 10299 and is over at 10300.
    const Millis start = clock.now();
    device.calls.clear();
    audio.playOn(16, *c.sound, c.cap);
    EXPECT_EQ(device.calls, std::vector<std::string>{"play " + std::to_string(c.sound->index) +
                                                     " on 15 max " + std::to_string(c.cap)});
    clock.advanceTo(start + c.endsAt - 1);
    EXPECT_TRUE(audio.playing(16)) << audio.name(*c.sound);
    clock.advanceTo(start + c.endsAt);
    EXPECT_FALSE(audio.playing(16)) << audio.name(*c.sound);
    // Goes past the longest cap, so the next case finds channel 16 silent.
    clock.advanceTo(start + 5000);
  }
  EXPECT_EQ(traced(), (std::vector<std::string>{"song", "unknown", "click"}));
  EXPECT_EQ(audio.plays(), 3u);
}

TEST_F(AudioTest, NumberedPlayWithoutADeviceStillKeepsTime) {
  Audio silent(clock, console, nullptr);
  const auto s = silent.load("song", "song.mp3");
  silent.playOn(16, s, 4000);
  clock.advanceTo(3999);
  EXPECT_TRUE(silent.playing(16));
  clock.advanceTo(4000);
  EXPECT_FALSE(silent.playing(16));
}

TEST_F(AudioTest, FadeOutEndsThePlayAtTheFadesEnd) {
  audio.playOn(5, song, 20000);
  clock.advanceTo(1000);
  device.calls.clear();
  // The fade ends at 1000 + 300 = 1300, long before the cap of 20000 would.
  audio.fadeOut(5, 300);
  EXPECT_EQ(device.calls, std::vector<std::string>{"fade 4 300"});
  clock.advanceTo(1299);
  EXPECT_TRUE(audio.playing(5));
  clock.advanceTo(1300);
  EXPECT_FALSE(audio.playing(5));
  audio.playOn(5, click, 20000);  // a new play is not faded
  // The click started at 1300 and lasts 300 ms, so 1599 is its last millisecond; a fade end left
  // over from the song would have silenced it already.
  clock.advanceTo(1599);
  EXPECT_TRUE(audio.playing(5));
}

TEST_F(AudioTest, StopEndsThePlayAtOnce) {
  audio.playOn(7, song, 20000);
  clock.advanceTo(500);
  device.calls.clear();
  audio.stop(7);
  EXPECT_FALSE(audio.playing(7));
  EXPECT_EQ(device.calls, std::vector<std::string>{"halt 6"});
  audio.stop(7);  // stopping a silent channel is harmless
  EXPECT_FALSE(audio.playing(7));
}

TEST_F(AudioTest, NumberedChannelsOutsideOneToSixteenAreIgnored) {
  for (int n : {-1, 0, 17, 32, 33, 1000}) {
    audio.playOn(n, song, 4000);
  }
  // 17 and 32 are left out here because they are real channels, free ones, which just playOn
  // refuses.
  for (int n : {-1, 0, 33}) {
    audio.fadeOut(n, 100);
    audio.stop(n);
    audio.setVolume(n, 0.5);
  }
  EXPECT_EQ(device.calls, std::vector<std::string>{});
  EXPECT_TRUE(traced().empty());
  EXPECT_EQ(audio.plays(), 0u);
  for (int n = 1; n <= Audio::kChannels; ++n) EXPECT_FALSE(audio.playing(n)) << n;
}

TEST_F(AudioTest, MutingSilencesWhatSoundsWhichRunsOnUnheardAndNothingNewPlays) {
  audio.playOn(16, song, 4000);
  audio.play(song);
  clock.advanceTo(100);
  device.calls.clear();
  audio.setMuted(true);
  EXPECT_EQ(device.calls, std::vector<std::string>{"mute"});
  EXPECT_TRUE(audio.playing(16));
  EXPECT_TRUE(audio.playing(17));

  device.calls.clear();
  audio.play(click);
  audio.playOn(15, song, 4000);
  audio.setVolume(16, 0.2);  // volumes and fades still reach the device, unheard
  audio.fadeOut(16, 1000);
  // The click and the play on 15 reach neither the device nor, below, the trace: they are dropped,
  // not held back until unmuting.
  EXPECT_EQ(device.calls, (std::vector<std::string>{"volume 15", "fade 15 1000"}));
  EXPECT_FALSE(audio.playing(15));
  EXPECT_EQ(traced(), (std::vector<std::string>{"song", "song"}));
  EXPECT_DOUBLE_EQ(audio.channel(16).volume, 0.2);
  clock.advanceTo(1099);
  EXPECT_TRUE(audio.playing(16));
  clock.advanceTo(1100);
  EXPECT_FALSE(audio.playing(16)) << "the fade ran on as if heard";

  // One unmute undoes both calls, so muting is a state and not a count.
  audio.setMuted(true);  // muting twice is muting once
  audio.setMuted(false);
  EXPECT_EQ(device.calls.back(), "unmute");
  EXPECT_TRUE(audio.playing(17)) << "unmuting brings back what still sounds";
  device.calls.clear();
  audio.play(click);
  // The song still holds channel 17, so the click takes 18, which is 17 to the device.
  EXPECT_EQ(device.calls, std::vector<std::string>{"play 0 on 17"});
}

TEST_F(AudioTest, APauseHoldsEveryPlaysCapAndFadeWhereTheyWere) {
  audio.playOn(16, song, 4000);  // the cheer: a cap and a fade of the same length
  clock.advanceTo(100);
  audio.fadeOut(16, 4000);
  clock.advanceTo(1000);
  audio.pauseAll(true);
  clock.advanceTo(3000);
  audio.playOn(15, click, 4000);  // started in the background: it sounds from the return on
  audio.fadeOut(15, 200);
  clock.advanceTo(6000);
  EXPECT_TRUE(audio.playing(16)) << "a pause ends nothing";
  audio.pauseAll(false);
  // The sound clock stood still from 1000 to 6000, so from here it runs 5000 ms behind the game's
  // clock.
  EXPECT_EQ(audio.soundNow(), 1000);
  EXPECT_EQ(device.calls.back(), "resume");

  clock.advanceTo(6199);
  EXPECT_TRUE(audio.playing(15));
  // Channel 15 began at sound time 1000, so its 200 ms fade ends at 1200, which is 6200 on the
  // game's clock.
  clock.advanceTo(6200);
  EXPECT_FALSE(audio.playing(15));
  clock.advanceTo(8999);
  EXPECT_TRUE(audio.playing(16));
  // The cap ends at sound time 4000, which is 9000 here, 100 ms before the fade begun at 100 would
  // end.
  clock.advanceTo(9000);
  EXPECT_FALSE(audio.playing(16)) << "the cap, 4000 ms of sound, ends it";
  EXPECT_EQ(*audio.channel(16).fadeEnd, 4100) << "on the sound clock";
}

}  // namespace
}  // namespace engine
