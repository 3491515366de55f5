/*
 * Animates three stars, each through the same chain: a start timer calls fly(), the landing calls
 * startFlash(), which schedules endFlash() and calls burst(), and one sparkle's tween ends in
 * clearSparkles(). The timers may be set before build() because they look up their star only when
 * they fire. With reduced motion no timer is set and build() puts the stars straight onto their
 * outlines. Each step checks its handles first, since the objects may be gone by then.
 */
#include "scenes/next/star_award.hpp"

#include "game/build.hpp"
#include "game/game.hpp"
#include "scenes/next/sparkle_rows.hpp"

namespace zorelle {

namespace {
constexpr double kStar = 120, kSparkle = 15;
constexpr engine::Millis kFlight = 300, kFlash = 500;
// The last star sets the total: it starts at 700 ms, lands at 1000 ms after kFlight, and its burst
// is cleared 1000 ms later, at 2000 ms, as the next button opens. Longer delays would break that
// match.
constexpr engine::Millis kStartDelays[3] = {100, 400, 700};
// Negative on both axes, so the copy is mirrored both ways, and 3.2 times as large: 120 becomes
// 384.
constexpr double kFlashScale = -3.2;
constexpr double kSpotDx[3] = {-140, 0, 140};
}  // namespace

void StarAward::setTimers(engine::Group& view) {
  view_ = &view;
  // Without motion the stars are in their places from the start: nothing to fly or burst.
  if (game_.rt.platform.prefs.reducedMotion) return;
  auto owner = view.shared_from_this();
  for (int n = 0; n < 3; ++n) {
    timers_[n] = game_.rt.scheduler.after(
        kStartDelays[n], [this, n] { fly(n); }, owner);
  }
}

void StarAward::build(engine::Group& view) {
  const double w = game_.w, h = game_.h, cx = w / 2, cy = h / 2;
  for (int n = 0; n < 3; ++n) {
    addImage(view, "outline" + std::to_string(n + 1), "Star-Inactive.png", cx + kSpotDx[n],
             cy + 120, kStar, kStar);
  }
  // All three start outside the screen: the first at x = -100 with a half width of 60 ends at -40,
  // and the middle one waits below the lower edge.
  const double startX[3] = {-100, w / 2, w + 100};
  const double startY[3] = {h + 100, h + 320, h + 100};
  for (int n = 0; n < 3; ++n) {
    const bool still = game_.rt.platform.prefs.reducedMotion;
    active_[n] =
        addImage(view, "star" + std::to_string(n + 1), "Star-Active.png",
                 still ? cx + kSpotDx[n] : startX[n], still ? cy + 120 : startY[n], kStar, kStar);
    auto flash = addImage(view, "flash" + std::to_string(n + 1), "Star-Active.png", cx + kSpotDx[n],
                          cy + 30, kStar, kStar);
    flash->visible = false;
    flash_[n] = flash;
    sparkles_[n].clear();
  }
}

void StarAward::cancelTimers() {
  for (auto& t : timers_) game_.rt.scheduler.cancel(t);
}

void StarAward::fly(int n) {
  auto star = active_[n].lock();
  if (!star) return;
  // The same spot as the outline's in build(); the two must change together or the stars miss
  // their outlines.
  const double spotX = game_.w / 2.0 + kSpotDx[n], spotY = game_.h / 2.0 + 120;
  game_.rt.scheduler.tween(
      star, {.x = spotX, .y = spotY, .time = kFlight, .easing = engine::Easing::InOutQuad},
      [this, n] { startFlash(n); });
}

void StarAward::startFlash(int n) {
  auto* star = active_[n].get();
  auto flash = flash_[n].lock();
  if (!star || !flash) return;
  flash->visible = true;
  flash->scale(kFlashScale, kFlashScale);
  // build() places the flash 90 above the landing spot, so it takes over the star's own position
  // here.
  flash->x = star->x;
  flash->y = star->y;
  flash->toFront();
  game_.rt.scheduler.after(
      kFlash, [this, n] { endFlash(n); }, flash);
  burst(n);
}

void StarAward::endFlash(int n) {
  if (auto* f = flash_[n].get()) f->visible = false;
}

void StarAward::burst(int n) {
  auto* star = active_[n].get();
  if (!star || !view_) return;
  // The rows are offsets from this point, 30 to the right of the star's centre: a row with dx -22
  // ends 8 to the right of the centre.
  const double x = star->x + 30, y = star->y;
  auto& balls = sparkles_[n];
  balls.clear();
  for (std::size_t i = 0; i < kSparkleRows.size(); ++i) {
    const auto& row = kSparkleRows[i];
    auto ball = addImage(*view_, "ball" + std::to_string(n + 1) + row.suffix, "Star-Active.png", x,
                         y, kSparkle, kSparkle);
    std::function<void()> done;
    // Only one row carries the callback, so each burst is cleared once, all its sparkles together.
    if (i == kBurstEndRow) done = [this, n] { clearSparkles(n); };
    game_.rt.scheduler.tween(
        ball, {.x = x + row.dx, .y = y + row.dy, .alpha = 0.0, .time = row.time}, std::move(done));
    balls.push_back(ball);
  }
}

void StarAward::clearSparkles(int n) {
  for (auto& b : sparkles_[n]) {
    if (auto* ball = b.get()) ball->removeSelf();
  }
  sparkles_[n].clear();
}

}  // namespace zorelle
