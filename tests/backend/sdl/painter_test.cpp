// Pictures drawn at another size than their pixels: copies made once per pixel size, smooth
// when smaller (the mean of what each pixel covers), crisp when larger, mirrored as drawn, and
// held within a bound.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "engine/backend/sdl/offscreen.hpp"
#include "support/temp_dir.hpp"

namespace {

using zorelle::test::TempDir;

Uint32 pixel(SDL_Surface* s, int x, int y) {
  return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
}
int red(Uint32 p) {
  return static_cast<int>(p >> 16 & 255);
}
int blue(Uint32 p) {
  return static_cast<int>(p & 255);
}

class Pictures : public ::testing::Test {
 protected:
  void SetUp() override {
    // 8x8: one-pixel black and white squares on the left half, solid blue on the right.
    engine::sdl::SurfacePtr s{
        SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)};
    ASSERT_TRUE(s);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = x >= 4        ? 0xFF0000FFu
                                                                : (x + y) % 2 ? 0xFFFFFFFFu
                                                                              : 0xFF000000u;
      }
    }
    ASSERT_EQ(IMG_SavePNG(s.get(), (dir_.path() / "checker.png").c_str()), 0);
    // 2x1: white, then a transparent black that must not darken it when averaged.
    engine::sdl::SurfacePtr rim{
        SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888)};
    ASSERT_TRUE(rim);
    static_cast<Uint32*>(rim->pixels)[0] = 0xFFFFFFFFu;
    static_cast<Uint32*>(rim->pixels)[1] = 0x00000000u;
    ASSERT_EQ(IMG_SavePNG(rim.get(), (dir_.path() / "rim.png").c_str()), 0);
    engine::sdl::SurfacePtr white{
        SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888)};
    ASSERT_TRUE(white);
    SDL_FillRect(white.get(), nullptr, 0xFFFFFFFFu);
    ASSERT_EQ(IMG_SavePNG(white.get(), (dir_.path() / "white.png").c_str()), 0);
  }

  /// Draws a list in two frames: the second draws each picture from its copy at that size.
  bool drawTwice(const engine::DrawList& list, double contentW = 32, double contentH = 32) {
    return screen_.draw(list, contentW, contentH) && screen_.draw(list, contentW, contentH);
  }

  /// One picture drawn on a 32x32 screen (one content unit a pixel), its left-top corner at 0.
  engine::DrawCommand picture(const std::string& file, double w, double h) {
    engine::DrawCommand c;
    c.source = file;
    c.w = w;
    c.h = h;
    c.cx = std::abs(w) / 2;
    c.cy = std::abs(h) / 2;
    return c;
  }

  engine::sdl::Libraries libs_{false};
  TempDir dir_;
  engine::sdl::Fonts fonts_;
  engine::AssetPaths assets_{dir_.path(), false};
  engine::sdl::Offscreen screen_{32, 32, fonts_, assets_};
};

TEST_F(Pictures, SmallerIsTheMeanOfWhatEachPixelCoversLargerStaysCrispMirroredAsDrawn) {
  // Half size: each pixel covers two by two, so the checker is an even grey, the blue stays.
  ASSERT_TRUE(drawTwice({picture("checker.png", 4, 4)}));
  for (int x = 0; x < 2; ++x) EXPECT_NEAR(red(pixel(screen_.surface(), x, 1)), 128, 1) << x;
  EXPECT_EQ(pixel(screen_.surface(), 3, 1) & 0xFFFFFF, 0x0000FFu);

  // Mirrored at half size: blue on the left.
  ASSERT_TRUE(drawTwice({picture("checker.png", -4, 4)}));
  EXPECT_EQ(pixel(screen_.surface(), 0, 1) & 0xFFFFFF, 0x0000FFu);
  EXPECT_NEAR(red(pixel(screen_.surface(), 3, 1)), 128, 1);

  // Three times as large: only black and white, in blocks of three.
  ASSERT_TRUE(drawTwice({picture("checker.png", 24, 24)}));
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 12; ++x) {
      const int v = red(pixel(screen_.surface(), x, y));
      EXPECT_EQ(v, (x / 3 + y / 3) % 2 ? 255 : 0) << x << "," << y;
    }
  }

  // Over white, a white rim fading into transparency stays white.
  ASSERT_TRUE(drawTwice({picture("white.png", 32, 32), picture("rim.png", 1, 1)}));
  // (SDL's blending rounds down a little; a darkened rim would be about 190.)
  const Uint32 p = pixel(screen_.surface(), 0, 0);
  EXPECT_GE(std::min({red(p), static_cast<int>(p >> 8 & 255), blue(p)}), 250) << std::hex << p;
}

TEST_F(Pictures, EachSizeIsScaledOnceForTheScreenAndCopiesStayWithinTheirBound) {
  const engine::DrawList frame{picture("checker.png", 4, 4), picture("checker.png", -4, 4),
                               picture("checker.png", 6, 5), picture("checker.png", 24, 24),
                               picture("checker.png", 8, 8)};
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(screen_.draw(frame, 32, 32));
  const auto* painter = screen_.painter();
  const std::map<std::string, int> once{{"checker.png 4x4", 1},
                                        {"checker.png 4x4 mirrored", 1},
                                        {"checker.png 6x5", 1},
                                        {"checker.png 24x24", 1}};
  EXPECT_EQ(painter->scalings(), once);  // drawn at its own size, it is not scaled at all
  EXPECT_EQ(painter->decodes().at("checker.png"), 1);

  // Another screen (here: another content size, so half the scale) lets the old copies go
  // and makes each size anew: the whole picture is now drawn at 4x4, as a copy of its own.
  ASSERT_TRUE(drawTwice(frame, 64, 64));
  EXPECT_EQ(painter->scalings().at("checker.png 4x4"), 2);
  EXPECT_EQ(painter->scalings().at("checker.png 2x2"), 1);
  EXPECT_EQ(painter->scalings().at("checker.png 12x12"), 1);
  std::size_t now = 0;
  for (const auto* size : {"2x2", "2x2 mirrored", "12x12", "4x4"}) {
    int w = 0, h = 0;
    std::sscanf(size, "%dx%d", &w, &h);
    now += static_cast<std::size_t>(w * h);
  }
  const std::size_t odd = painter->sizedPixels() - now;  // 6x5 at half, edges rounded
  EXPECT_GE(odd, 4u);
  EXPECT_LE(odd, 9u);

  // A large picture is drawn stretched in the first frame of a size (a screen's first frame
  // costs what it did), and from its copy in the frames after.
  {
    engine::sdl::SurfacePtr big{
        SDL_CreateRGBSurfaceWithFormat(0, 1200, 2, 32, SDL_PIXELFORMAT_ARGB8888)};
    ASSERT_TRUE(big);
    SDL_FillRect(big.get(), nullptr, 0xFF336699u);
    ASSERT_EQ(IMG_SavePNG(big.get(), (dir_.path() / "big.png").c_str()), 0);
  }
  ASSERT_TRUE(screen_.draw({picture("big.png", 30, 1)}, 32, 32));
  EXPECT_FALSE(painter->scalings().contains("big.png 30x1"));
  ASSERT_TRUE(drawTwice({picture("big.png", 30, 1)}));
  EXPECT_EQ(painter->scalings().at("big.png 30x1"), 1);

  // Many sizes, one a frame: the copies held stay within eight screens' worth of pixels.
  for (int s = 1; s <= 31; ++s) {
    ASSERT_TRUE(drawTwice({picture("checker.png", s, 31)}));
    EXPECT_LE(painter->sizedPixels(), 8u * 32 * 32) << s;
  }
  EXPECT_EQ(painter->decodes().at("checker.png"), 1);
}

TEST(Panels, ATallPanelDrawnInPiecesIsThePanelDrawnWhole) {
  engine::sdl::Libraries libs{false};
  TempDir dir;
  engine::sdl::Fonts fonts;
  const engine::AssetPaths assets(dir.path(), false);
  engine::sdl::Offscreen screen(40, 200, fonts, assets);
  engine::DrawCommand panel;
  panel.kind = engine::DrawCommand::Kind::Rect;
  panel.cx = 20;
  panel.cy = 100;
  panel.w = 30;
  panel.h = 180;
  panel.size = 6;  // corner radius
  panel.color = {1, 0.5, 0, 0.8};
  panel.alpha = 0.75;
  ASSERT_TRUE(screen.draw({panel}, 40, 200));
  // Each pixel as the whole rounded rectangle's coverage gives it, over black.
  const auto shape = engine::sdl::roundedRectSurface(30, 180, 6);
  ASSERT_TRUE(shape);
  const Uint32 alpha = 153;  // 0.8 * 0.75 of 255
  int worst = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool in = x >= 5 && x < 35 && y >= 10 && y < 190;
      const Uint32 cover = in ? pixel(shape.get(), x - 5, y - 10) >> 24 : 0;
      const double a = ((cover * alpha + 127) / 255) / 255.0;
      const Uint32 got = pixel(screen.surface(), x, y);
      worst = std::max(
          {worst, std::abs(red(got) - static_cast<int>(std::lround(255 * a))),
           std::abs(static_cast<int>(got >> 8 & 255) - static_cast<int>(std::lround(128 * a)))});
    }
  }
  EXPECT_LE(worst, 2);
}

}  // namespace
