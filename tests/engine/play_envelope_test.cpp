// A play's loudness over the frames it has sounded: its cap and its fade, counted in frames so
// that a pause (no frames mixed) holds both.
#include "engine/audio/play_envelope.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace engine {
namespace {

struct Shape {
  const char* name;
  std::optional<std::int64_t> cap;
  std::int64_t fadeAt, fadeFrames;  // fadeAt < 0: no fade
  std::vector<std::pair<std::int64_t, double>> gains;
  friend void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }
};

class Envelope : public ::testing::TestWithParam<Shape> {};

TEST_P(Envelope, GainAtEachFrame) {
  PlayEnvelope e;
  e.start(GetParam().cap);
  if (GetParam().fadeAt >= 0) {
    std::vector<std::int16_t> block(static_cast<std::size_t>(GetParam().fadeAt));
    e.apply(block.data(), static_cast<int>(block.size()), 1);  // played up to the fade
    e.fade(GetParam().fadeFrames);
  }
  for (const auto& [frame, gain] : GetParam().gains) {
    EXPECT_NEAR(e.gainAt(frame), gain, 1e-12) << "frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Envelope,
    ::testing::Values(Shape{"Whole", std::nullopt, -1, 0, {{0, 1}, {1'000'000, 1}}},
                      Shape{"Capped", 400, -1, 0, {{0, 1}, {399, 1}, {400, 0}, {5000, 0}}},
                      Shape{"Faded",
                            std::nullopt,
                            100,
                            400,
                            {{99, 1}, {100, 1}, {300, 0.5}, {499, 1.0 / 400}, {500, 0}}},
                      // The cheer: cap and fade of the same length; the cap ends it first.
                      Shape{
                          "FadeBeyondTheCap", 400, 100, 400, {{300, 0.5}, {399, 0.2525}, {400, 0}}},
                      Shape{"FadeInsideTheCap", 1000, 100, 200, {{200, 0.5}, {300, 0}, {999, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayEnvelope, ScalesTheSamplesOfEveryChannelAndAFreshStartIsWholeAgain) {
  PlayEnvelope e;
  e.start(std::nullopt);
  e.fade(4);
  std::vector<std::int16_t> stereo{1000, -1000, 1000, -1000, 1000, -1000, 1000, -1000, 7, 7};
  e.apply(stereo.data(), 5, 2);
  EXPECT_EQ(stereo,
            (std::vector<std::int16_t>{1000, -1000, 750, -750, 500, -500, 250, -250, 0, 0}));
  EXPECT_EQ(e.position(), 5);
  e.start(std::nullopt);
  EXPECT_EQ(e.position(), 0);
  EXPECT_DOUBLE_EQ(e.gainAt(10), 1);
}

}  // namespace
}  // namespace engine
