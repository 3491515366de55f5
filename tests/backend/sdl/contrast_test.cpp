// High contrast measured on the drawn frame: every text against the pixels around its glyphs,
// on each kind of screen and state; and reduced motion keeps every timed rule.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

double linear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(double r, double g, double b) {
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}
double ratio(double a, double b) {
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

class Contrast : public GameTest {
 protected:
  void SetUp() override {
    prefs.moreContrast = true;
    start();
  }

  /// The worst contrast (5th percentile) of each text drawn above the topmost panel (a dialog's
  /// or the celebration's: what lies beneath one is covered; the wrong answer's cover is not
  /// such a panel, the player reads through it to choose a lifeline), against
  /// the pixels around its glyphs (the glyphs and their anti-aliased rims left out). The browser
  /// test measures the same way (tests/web/lib/contrast.mjs).
  std::vector<std::pair<std::string, double>> measure() {
    EXPECT_TRUE(g().render());
    SDL_Surface* raw = g().offscreen()->surface();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    const double scale = 750.0 / game().w;
    std::vector<nlohmann::json> texts;
    for (const auto& line : g().dump()) {
      auto j = nlohmann::json::parse(line.substr(line.find('{')));
      if (j["name"] == "panel") texts.clear();
      if ((j["kind"] == "text" || j["kind"] == "textbox") && j["visible"] == true)
        texts.push_back(j);
    }
    std::vector<std::pair<std::string, double>> out;
    const auto* px = static_cast<const Uint8*>(s->pixels);
    for (const auto& t : texts) {
      const double tl = luminance(t["color"][0], t["color"][1], t["color"][2]);
      const int x0 = std::max(0, int((double(t["x"]) - double(t["w"]) / 2) * scale));
      const int x1 = std::min(s->w, int((double(t["x"]) + double(t["w"]) / 2) * scale));
      const int y0 = std::max(0, int((double(t["y"]) - double(t["h"]) / 2) * scale));
      const int y1 = std::min(s->h, int((double(t["y"]) + double(t["h"]) / 2) * scale));
      const auto at = [&](int x, int y) { return px + y * s->pitch + x * 4; };
      const auto glyph = [&](int x, int y) {
        const auto* p = at(x, y);
        return ratio(luminance(p[0] / 255.0, p[1] / 255.0, p[2] / 255.0), tl) < 2;
      };
      // Glyph pixels, grown by 3 in each direction (rows, then columns) to cover their rims.
      const int w = std::max(0, x1 - x0), h = std::max(0, y1 - y0);
      std::vector<char> mask(static_cast<std::size_t>(w * h)), grown(mask.size());
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) mask[y * w + x] = glyph(x0 + x, y0 + y);
      for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) {
            char m = 0;
            for (int d = -3; d <= 3 && !m; ++d) {
              const int nx = pass ? x : x + d, ny = pass ? y + d : y;
              m = nx >= 0 && nx < w && ny >= 0 && ny < h && mask[ny * w + nx];
            }
            grown[y * w + x] = m;
          }
        mask.swap(grown);
      }
      std::vector<double> around;
      double best = 1;  // of the whole box, for a text that nothing around it is left of
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const auto* p = at(x0 + x, y0 + y);
          const double r = ratio(luminance(p[0] / 255.0, p[1] / 255.0, p[2] / 255.0), tl);
          best = std::max(best, r);
          if (!mask[y * w + x]) around.push_back(r);
        }
      if (w == 0 || h == 0) continue;  // off the screen
      // Nothing around the glyphs: the text is lost in what lies behind it (under 2:1).
      if (around.empty()) {
        out.emplace_back(t["name"], best);
        continue;
      }
      std::sort(around.begin(), around.end());
      out.emplace_back(t["name"], around[around.size() / 20]);
    }
    SDL_FreeSurface(s);
    return out;
  }

  void expectReadable(const std::string& where) {
    const auto m = measure();
    EXPECT_FALSE(m.empty()) << where;
    for (const auto& [name, r] : m) EXPECT_GE(r, 4.5) << where << ": " << name;
  }
};

TEST_F(Contrast, EveryTextStandsOutOnEachScreenAndState) {
  playTo(1);
  expectReadable("question");
  answerWrong();
  expectReadable("wrong answer");
  // The chosen wrong answer is told apart by more than its colour: a frame.
  int framed = 0;
  for (int k = 1; k <= 4; ++k) framed += find("answer" + std::to_string(k) + "Mark") != nullptr;
  EXPECT_EQ(framed, 1);
  tapOn("hint");  // lifts the cover: the chosen answer's label on its tint, and the hint
  expectReadable("hint over a chosen wrong answer");
  answerRight();
  expectReadable("chosen right answer");
  wait(2000);
  expectReadable("celebration");
  for (int n = 2; n <= 50; ++n) {
    tapOn("answer1");
    wait(500 + kUnseenTouchGuard);
    expectReadable("question " + std::to_string(n));
    // The cover over every question's own texts, the lowest wrong answer chosen: the one
    // nearest "Incorrect Answer!".
    const auto& e = game().bank.entry(n);
    int k = 4;
    while (k == e.rightAnswer) --k;
    tapOn("answer" + std::to_string(k));
    expectReadable("wrong answer on question " + std::to_string(n));
    game().stock.refill();
    tapOn("hint");
    answerRight();
    wait(2000);
  }
  tapOn("answer1");
  expectReadable("final dialog");
}

TEST_F(Contrast, TheCommandLinesChoiceIsRememberedUntilAskedOff) {
  prefs.moreContrast = false;  // no system preference: only the command line decides
  const auto high = [&] {
    start();  // the same data folder each time
    playTo(1);
    return find("backdrop") != nullptr;
  };
  EXPECT_FALSE(high());
  highContrast = true;
  EXPECT_TRUE(high());
  EXPECT_EQ(find<engine::Text>("levelLabel")->color.r, 0);  // black, not the standard red
  highContrast.reset();
  EXPECT_TRUE(high());
  highContrast = false;
  EXPECT_FALSE(high());
  EXPECT_EQ(find<engine::Text>("levelLabel")->color.r, 1);
}

class ReducedMotion : public GameTest {
 protected:
  /// Question 1 answered right, then the celebration's first two seconds; the traces and game
  /// lines of it all.
  std::vector<std::string> celebrate(bool still) {
    prefs.reducedMotion = still;
    start();
    playTo(1);
    answerRight();
    const auto first = rt().stage.drawList();
    wait(1999);
    if (still) {
      // Nothing drawn has changed: the stars at their places, no sparkle, no flash, NEXT waiting.
      EXPECT_EQ(rt().stage.drawList(), first);
      EXPECT_DOUBLE_EQ(find("star2")->x, find("outline2")->x);
    }
    EXPECT_FALSE(find<engine::ImageButton>("answer1")->enabled);
    wait(1);
    EXPECT_TRUE(find<engine::ImageButton>("answer1")->enabled);
    tapOn("answer1");
    wait(500 + kUnseenTouchGuard);
    std::vector<std::string> out;
    for (const auto& l : lines)
      if ((l.starts_with("trace:") && !l.starts_with("trace: store")) || l.starts_with("level"))
        out.push_back(l);
    return out;
  }
};

TEST_F(ReducedMotion, StarsInPlaceNothingMovesAndEveryTimedRuleHolds) {
  const auto moving = celebrate(false);
  EXPECT_EQ(celebrate(true), moving);  // the same sounds, traces and screens, in order
}

}  // namespace
}  // namespace zorelle::test
