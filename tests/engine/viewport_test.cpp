// Where drawn rectangles land in whole pixels, and what a full-screen image leaves uncovered.
#include "engine/display/viewport.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "app/config.hpp"
#include "engine/backend/sdl/offscreen.hpp"
#include "support/param_name.hpp"
#include "support/temp_dir.hpp"

namespace zorelle::test {
namespace {

struct Screen {
  int pw, ph;
  friend void PrintTo(const Screen& s, std::ostream* os) { *os << s.pw << "x" << s.ph; }
};

/// Pixel lines along each edge of the screen that the drawing left black.
struct Uncovered {
  int left = 0, right = 0, top = 0, bottom = 0;
  long long inside = 0;  ///< black pixels that are not part of those edge lines
};

Uncovered uncovered(const SDL_Surface& s) {
  const auto* px = static_cast<const Uint32*>(s.pixels);
  const int pitch = s.pitch / 4;
  const auto black = [&](int x, int y) { return (px[y * pitch + x] & 0xFFFFFFu) == 0; };
  const auto column = [&](int x) {
    for (int y = 0; y < s.h; ++y) {
      if (!black(x, y)) return false;
    }
    return true;
  };
  const auto row = [&](int y) {
    for (int x = 0; x < s.w; ++x) {
      if (!black(x, y)) return false;
    }
    return true;
  };
  Uncovered u;
  while (u.left < s.w && column(u.left)) ++u.left;
  while (u.right < s.w - u.left && column(s.w - 1 - u.right)) ++u.right;
  while (u.top < s.h && row(u.top)) ++u.top;
  while (u.bottom < s.h - u.top && row(s.h - 1 - u.bottom)) ++u.bottom;
  for (int y = u.top; y < s.h - u.bottom; ++y) {
    for (int x = u.left; x < s.w - u.right; ++x) u.inside += black(x, y) ? 1 : 0;
  }
  return u;
}

class FullScreenImage : public ::testing::TestWithParam<Screen> {
 protected:
  engine::sdl::Libraries libs_{false};
  TempDir dir_;
};

TEST_P(FullScreenImage, LeavesOnlyTheContentAreasMarginSplitEvenly) {
  const Screen& s = GetParam();
  {
    engine::sdl::SurfacePtr one{
        SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)};
    ASSERT_TRUE(one);
    SDL_FillRect(one.get(), nullptr, 0xFFFFFFFFu);
    ASSERT_EQ(IMG_SavePNG(one.get(), (dir_.path() / "white.png").c_str()), 0);
  }
  const DisplayConfig c = config(s.pw, s.ph);
  engine::sdl::Fonts fonts;
  const engine::AssetPaths assets(dir_.path(), false);
  engine::sdl::Offscreen screen(s.pw, s.ph, fonts, assets);
  engine::DrawCommand image;
  image.source = "white.png";
  image.cx = c.width / 2.0;
  image.cy = c.height / 2.0;
  image.w = c.width;
  image.h = c.height;
  ASSERT_TRUE(screen.draw({image}, c.width, c.height));

  const Uncovered u = uncovered(*screen.surface());
  EXPECT_EQ(u.inside, 0);
  // The content area is gapX by gapY pixels smaller than the screen; each side keeps its half
  // of that margin, to the nearest pixel.
  const double gapX = s.pw - c.width * c.scale, gapY = s.ph - c.height * c.scale;
  EXPECT_LE(std::abs(u.left - gapX / 2), 0.5 + 1e-9) << "gap " << gapX;
  EXPECT_LE(std::abs(u.right - gapX / 2), 0.5 + 1e-9) << "gap " << gapX;
  EXPECT_LE(std::abs(u.top - gapY / 2), 0.5 + 1e-9) << "gap " << gapY;
  EXPECT_LE(std::abs(u.bottom - gapY / 2), 0.5 + 1e-9) << "gap " << gapY;
  EXPECT_LE(std::abs(u.left - u.right), 1);
  EXPECT_LE(std::abs(u.top - u.bottom), 1);
  // And never more than the content-area rule allows: under one content unit across a screen
  // taller than 3:2, under 1.5 down a wider one.
  EXPECT_LT(u.left + u.right, std::max(1.0, c.scale));
  EXPECT_LT(u.top + u.bottom, std::max(1.0, 1.5 * c.scale));
}

INSTANTIATE_TEST_SUITE_P(Screens, FullScreenImage,
                         ::testing::Values(Screen{640, 960}, Screen{640, 1136}, Screen{750, 1334},
                                           Screen{1080, 1920}, Screen{1125, 2436}, Screen{480, 800},
                                           Screen{720, 1280}, Screen{800, 1280}, Screen{768, 1024},
                                           Screen{1536, 2048}, Screen{1668, 2388},
                                           Screen{1440, 3120}),
                         ByScreen{});

TEST(PixelRect, RectanglesThatTouchInContentUnitsTouchOnScreen) {
  // A row of answer-sized bands at a scale that puts almost every edge between pixels.
  const auto vp = engine::Viewport::fit(1080, 1920, 800, 1423);
  int bottom = vp.pixelRect(400, 100.5, 800, 33.3).bottom;
  for (int k = 1; k < 40; ++k) {
    const auto p = vp.pixelRect(400, 100.5 + 33.3 * k, 800, 33.3);
    EXPECT_EQ(p.top, bottom) << "band " << k;  // no gap, no overlap
    bottom = p.bottom;
  }
}

TEST(PixelRect, AMirroredImageCoversTheSamePixels) {
  const auto vp = engine::Viewport::fit(750, 1334, 800, 1423);
  const auto a = vp.pixelRect(123.4, 567.8, 90.1, 45.6);
  const auto b = vp.pixelRect(123.4, 567.8, -90.1, -45.6);
  EXPECT_EQ(std::tie(a.left, a.top, a.right, a.bottom), std::tie(b.left, b.top, b.right, b.bottom));
}

}  // namespace
}  // namespace zorelle::test
