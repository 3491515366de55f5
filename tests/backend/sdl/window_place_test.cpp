// The window's place remembered for the next run, on SDL's own stand-in display (1024x768).
#include <gtest/gtest.h>

#include "engine/backend/sdl/sdl_ptr.hpp"
#include "engine/backend/sdl/window.hpp"

namespace zorelle::test {
namespace {

TEST(WindowPlace, AWindowLargerThanItsScreenIsNeverRemembered) {
  engine::sdl::Libraries libs(true);
  ASSERT_TRUE(libs.videoOk());
  struct Case {
    int w, h;
    bool kept;
  };
  for (const auto c : {Case{450, 700, true}, Case{16384, 16384, false}, Case{500, 769, false},
                       Case{1025, 600, false}}) {
    engine::sdl::Window window("Zorelle Trivia", c.w, c.h);
    ASSERT_TRUE(window.ok()) << window.error();
    const auto place = window.place();
    EXPECT_EQ(place.has_value(), c.kept) << c.w << "x" << c.h;
    if (place) {
      EXPECT_EQ(place->h, c.h);
    }
  }
}

}  // namespace
}  // namespace zorelle::test
