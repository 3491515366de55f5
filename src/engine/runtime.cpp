/*
 * Wires the services of a run together through callbacks and steps them frame by frame. The
 * scheduler's clock drives both the touch guard and the box retries, so they move on only as that
 * clock is advanced.
 */
#include "engine/runtime.hpp"

namespace engine {

Runtime::Runtime(const RuntimeOptions& o, Platform p)
    : platform(p),
      console(o.print, o.listener),
      stage(o.contentWidth, o.contentHeight, p.metrics),
      touch(stage),
      keys(touch),
      audio(scheduler, console, p.audio),
      boxes(p.boxes, console),
      composer(console, p.urls, p.mailer),
      adverts(console),
      random(o.seed),
      assets(o.assetDir, o.hiRes, p.assetProbe),
      announcer(console, p.access),
      access(stage, p.access) {
  console.setTracing(o.trace);
  touch.clock = [this] { return scheduler.now(); };
  boxes.onWaiting = [this] { retryBoxes(); };
  // What a press says is its own: the announcer groups the messages by press.
  touch.began = [this] { announcer.pressBegan(); };
}

void Runtime::retryBoxes() {
  // A one-shot timer that sets itself again while catchUp, which does not wait here, still finds
  // the hold taken.
  scheduler.after(kBoxRetryMillis, [this] {
    if (!boxes.catchUp()) retryBoxes();
  });
}

void Runtime::changePrefs(AccessPrefs prefs) {
  platform.prefs = prefs;
  if (prefsChanged) prefsChanged();
}

Frame Runtime::frameStep(Millis now, const Viewport& vp, const DrawList* shown) {
  // Comes first: due timers and tweens may change the stage from which the draw list is made.
  scheduler.advanceTo(now);
  access.refresh(vp);
  if (!shown) return {};
  Frame f{stage.drawList()};
  f.differs = f.list != *shown;
  return f;
}

void Runtime::requestQuit() {
  if (quit_) return;
  quit_ = true;
  console.trace("quit");
}

}  // namespace engine
