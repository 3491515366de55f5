/*
 * Plays a session on virtual time: the clock moves only when a caller waits. Presses, keys and
 * waits all end in a frame step, which brings the runtime up to date before the next command.
 * Drawing is a separate step at the current instant, whose draw list is kept for the offscreen
 * painter and, through it, for the PNG.
 */
#include "app/desktop/headless_game.hpp"

#include "engine/core/replace_file.hpp"
#include "engine/debug/dump.hpp"

namespace zorelle {

// A medium already set in the options wins; otherwise they keep a pointer to `files`, which must
// outlive them.
SessionOptions onTheDesktop(SessionOptions o, engine::BoxMedium& files) {
  if (!o.boxes) o.boxes = &files;
  o.advertIds = engine::AdvertIds::Store;
  return o;
}

// This relies on the members' declaration order: options_ may point at files_, and session_ is
// built from options_ and fonts_.
HeadlessGame::HeadlessGame(const SessionOptions& o)
    : files_(o.dataDir), options_(onTheDesktop(o, files_)), session_(options_, fonts_) {
  session_.start();
  refresh();
}

void HeadlessGame::step(engine::Millis now, bool drawn) {
  auto frame = rt().frameStep(now,
                              engine::Viewport::fit(options_.pixelWidth, options_.pixelHeight,
                                                    display().width, display().height),
                              drawn ? &frame_.list : nullptr);
  // An undrawn step leaves the last drawn frame in place.
  if (drawn) frame_ = std::move(frame);
}

void HeadlessGame::down(double x, double y, std::optional<engine::Millis> at) {
  rt().touch.down(x, y, at);
  refresh();
}
void HeadlessGame::up(double x, double y) {
  rt().touch.up(x, y);
  refresh();
}
// Each half refreshes, so the press is stepped before the release, at the same clock time.
void HeadlessGame::tap(double x, double y, std::optional<engine::Millis> at) {
  down(x, y, at);
  up(x, y);
}

void HeadlessGame::keyDown(const std::string& key, std::optional<engine::Millis> at) {
  rt().keys.down(key, at);
  refresh();
}
void HeadlessGame::keyUp(const std::string& key) {
  rt().keys.up(key);
  refresh();
}
void HeadlessGame::key(const std::string& key, std::optional<engine::Millis> at) {
  keyDown(key, at);
  keyUp(key);
}

bool HeadlessGame::wait(engine::Millis ms) {
  auto& clock = rt().scheduler;
  // Subtracting from the maximum avoids overflowing the sum: with 100 ms left, wait(250) stops at
  // kClockMax and returns false.
  const bool fits = ms >= 0 && ms <= engine::kClockMax - clock.now();
  step(fits ? clock.now() + ms : engine::kClockMax);
  return fits;
}

bool HeadlessGame::render() {
  step(rt().scheduler.now(), true);
  // Made on the first draw, so offscreen() is null until then, and kept so that later frames share
  // one painter.
  if (!offscreen_) {
    offscreen_ = std::make_unique<engine::sdl::Offscreen>(options_.pixelWidth, options_.pixelHeight,
                                                          fonts_, rt().assets, &rt().console);
  }
  return offscreen_->draw(frame_.list, display().width, display().height);
}

bool HeadlessGame::shot(const std::filesystem::path& file, std::string& reason) {
  const auto png = render() ? offscreen_->png() : std::nullopt;
  if (!png) {
    reason = "the screen could not be drawn";
    return false;
  }
  // The file the script names, as it names it: a link's file, a device or a pipe too.
  engine::ReplaceFailure failure;
  if (engine::replaceFile(file, *png, failure, {.existing = engine::ExistingName::WriteThrough}))
    return true;
  reason = failure.reason;
  return false;
}

std::vector<std::string> HeadlessGame::dump() {
  std::vector<std::string> out;
  // What is drawn at this instant: during a change of screen that is the screen fading out,
  // then the one fading in, whichever the director is not yet calling current.
  for (const auto& s : game().director.shown()) {
    auto more = engine::dumpTree(rt().stage, *s.view, s.name, s.part);
    out.insert(out.end(), more.begin(), more.end());
  }
  for (const auto& o : rt().stage.overlays().children()) {
    auto more = engine::dumpTree(rt().stage, *o, "overlay");
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

}  // namespace zorelle
