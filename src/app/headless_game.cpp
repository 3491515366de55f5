/*
 * Plays the game without a window: input calls go straight to the runtime's touch and key
 * handlers, and wait moves the scheduler's clock forward. The constructor starts the session, so a
 * new object is ready for input at once. Pictures and text dumps are made on request from what the
 * stage holds at that moment.
 */
#include "app/headless_game.hpp"

#include "engine/debug/dump.hpp"

namespace zorelle {

HeadlessGame::HeadlessGame(const SessionOptions& o) : options_(o), session_(o, fonts_) {
  session_.start();
}

void HeadlessGame::down(double x, double y) {
  rt().touch.down(x, y);
}
void HeadlessGame::up(double x, double y) {
  rt().touch.up(x, y);
}
void HeadlessGame::tap(double x, double y) {
  down(x, y);
  up(x, y);
}

void HeadlessGame::keyDown(const std::string& key) {
  rt().keys.down(key);
}
void HeadlessGame::keyUp(const std::string& key) {
  rt().keys.up(key);
}
void HeadlessGame::key(const std::string& key) {
  keyDown(key);
  keyUp(key);
}

void HeadlessGame::wait(engine::Millis ms) {
  rt().scheduler.advanceTo(rt().scheduler.now() + ms);
}

bool HeadlessGame::render() {
  // Made at the first picture and kept for later ones, so a run that takes none never creates it.
  if (!offscreen_) {
    offscreen_ = std::make_unique<engine::sdl::Offscreen>(options_.pixelWidth, options_.pixelHeight,
                                                          fonts_, rt().assets);
  }
  return offscreen_->draw(rt().stage.drawList(), display().width, display().height);
}

bool HeadlessGame::shot(const std::filesystem::path& file) {
  return render() && offscreen_->savePng(file);
}

std::vector<std::string> HeadlessGame::dump() {
  std::vector<std::string> out;
  auto& d = game().director;
  // There may be no current view; overlays are listed after it either way.
  if (auto* view = d.currentView()) out = engine::dumpTree(rt().stage, *view, d.current());
  for (const auto& o : rt().stage.overlays().children()) {
    auto more = engine::dumpTree(rt().stage, *o, "overlay");
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

}  // namespace zorelle
