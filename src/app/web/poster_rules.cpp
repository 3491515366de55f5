// The game's own rules for where the title lands on a screen, compiled to plain JavaScript of
// their own (poster_rules.js, no WebAssembly) for the page's poster, which paints the title
// before the game's code has arrived: the content area of config() and the pixel edges of
// engine::Viewport::pixelRect. Changing either rule changes the poster with it.
#include "app/config.hpp"
#include "engine/display/viewport.hpp"

namespace {

engine::Viewport fitted(int pixelWidth, int pixelHeight) {
  const auto c = zorelle::config(pixelWidth, pixelHeight);
  return engine::Viewport::fit(pixelWidth, pixelHeight, c.width, c.height);
}

engine::PixelRect rect(int pw, int ph, double cx, double cy, double w, double h) {
  return fitted(pw, ph).pixelRect(cx, cy, w, h);
}

}  // namespace

// One number each, so that the JavaScript side reads no memory layout.
extern "C" {
int zorelle_area_width(int pw, int ph) {
  return zorelle::config(pw, ph).width;
}
int zorelle_area_height(int pw, int ph) {
  return zorelle::config(pw, ph).height;
}
double zorelle_area_scale(int pw, int ph) {
  return fitted(pw, ph).scale;
}
double zorelle_area_left(int pw, int ph) {
  return fitted(pw, ph).offsetX;
}
double zorelle_area_top(int pw, int ph) {
  return fitted(pw, ph).offsetY;
}
int zorelle_area_hi_res(int pw, int ph) {
  return zorelle::config(pw, ph).hiRes ? 1 : 0;
}
int zorelle_rect_left(int pw, int ph, double cx, double cy, double w, double h) {
  return rect(pw, ph, cx, cy, w, h).left;
}
int zorelle_rect_top(int pw, int ph, double cx, double cy, double w, double h) {
  return rect(pw, ph, cx, cy, w, h).top;
}
int zorelle_rect_right(int pw, int ph, double cx, double cy, double w, double h) {
  return rect(pw, ph, cx, cy, w, h).right;
}
int zorelle_rect_bottom(int pw, int ph, double cx, double cy, double w, double h) {
  return rect(pw, ph, cx, cy, w, h).bottom;
}
}
