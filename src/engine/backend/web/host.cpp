#include "engine/backend/web/host.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/backend/web/js.hpp"

namespace engine::web {

Host::Host(Runtime& rt, Painter& painter, int fps)
    : rt_(rt), painter_(painter), pacer_(fps), t0_(emscripten_get_now()) {
  zorelle_canvas_size(&pixelW_, &pixelH_);
  vp_ = Viewport::fit(pixelW_, pixelH_, rt_.stage.width(), rt_.stage.height());
}

const Viewport& Host::viewport() {
  if (vp_.contentW != rt_.stage.width() || vp_.contentH != rt_.stage.height()) {
    vp_ = Viewport::fit(pixelW_, pixelH_, rt_.stage.width(), rt_.stage.height());
  }
  return vp_;
}

Millis Host::clock() const {
  return static_cast<Millis>(std::floor(emscripten_get_now() - t0_));
}

std::optional<Millis> Host::happened(double stamp) const {
  // An event's time stamp is on the page's clock, as emscripten_get_now() is. One from before
  // the host began (a press the page held while the game loaded) has only now.
  if (!(stamp > t0_)) return std::nullopt;
  return static_cast<Millis>(std::floor(stamp - t0_));
}

void Host::start() {
  schedule();
}

void Host::pointer(Pointer what, int id, double px, double py, double stamp) {
  // Handlers see the clock as it is when the touch arrives.
  rt_.scheduler.advanceTo(clock());
  const double x = viewport().toContentX(px), y = viewport().toContentY(py);
  // Further than this from where it came down, in content units, a touch is no resting one.
  constexpr double kSlop = 12;
  if (pressed_ && id != finger_) {
    // A resting touch on no button gives way to another finger's press; any other stays.
    if (what != Pointer::Down || moved_ || rt_.touch.claiming()) return;
    rt_.touch.up(-1e9, -1e9);
    pressed_ = false;
  }
  switch (what) {
    case Pointer::Down:
      pressed_ = true;
      finger_ = id;
      moved_ = false;
      downX_ = x;
      downY_ = y;
      rt_.touch.down(x, y, happened(stamp));
      break;
    case Pointer::Move:
      if (!pressed_) break;
      if (std::hypot(x - downX_, y - downY_) > kSlop) moved_ = true;
      rt_.touch.move(x, y);
      break;
    case Pointer::Up:
      if (pressed_) rt_.touch.up(x, y);
      pressed_ = false;
      break;
    case Pointer::Cancel:
      // The browser took the touch over: a release that lands on no button.
      if (pressed_) rt_.touch.up(-1e9, -1e9);
      pressed_ = false;
      break;
  }
  lastX_ = x;
  lastY_ = y;
  schedule();
}

namespace {

/// The engine's name of a key the page reports by code.
std::string keyName(int code) {
  if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9'))
    return std::string(1, static_cast<char>(code));
  switch (code) {
    case 13:
      return "enter";
    case 32:
      return "space";
    case 27:
      return "escape";
    default:
      return {};
  }
}

}  // namespace

void Host::key(bool down, int code, double stamp) {
  const std::string name = keyName(code);
  if (name.empty()) return;
  rt_.scheduler.advanceTo(clock());
  if (down) {
    rt_.keys.down(name, happened(stamp));
  } else {
    rt_.keys.up(name);
  }
  // A page cannot close itself: a request to quit (Esc) leaves the game where it is.
  schedule();
}

void Host::blur() {
  rt_.scheduler.advanceTo(clock());
  rt_.keys.cancel();
  schedule();
}

void Host::frame() {
  auto [list, differs] = rt_.frameStep(clock(), viewport(), &shown_);
  if (pacer_.drawNow(differs, clock())) {
    const bool complete = painter_.draw(list, viewport());
    ++frames_;
    // An image still decoding is drawn when it arrives (the page marks the screen dirty).
    pacer_.drawn(clock());
    shown_ = std::move(list);
    if (complete && !firstShown_) {
      firstShown_ = true;
      zorelle_first_frame_shown();
      zorelle_prefetch_images(rt_.assets.hiRes() ? 1 : 0);
    }
    wake(false);
    return;
  }
  wake(differs);
}

void Host::timer() {
  rt_.scheduler.advanceTo(clock());
  schedule();
}

void Host::resize(int pixelW, int pixelH) {
  pixelW_ = pixelW;
  pixelH_ = pixelH;
  rt_.scheduler.advanceTo(clock());
  if (onReshape) onReshape(pixelW, pixelH);
  vp_ = Viewport::fit(pixelW, pixelH, rt_.stage.width(), rt_.stage.height());
  pacer_.invalidate();
  schedule();
}

void Host::visibility(bool hidden) {
  rt_.audio.pauseAll(hidden);
  if (!hidden) pacer_.invalidate();
  schedule();
}

void Host::press(const std::string& key, double stamp) {
  rt_.scheduler.advanceTo(clock());
  rt_.access.refresh(viewport());
  for (const auto& a : rt_.access.tree()) {
    if (a.key != key || a.role != Role::Button) continue;
    auto node = a.node.lock();
    if (!node || node->kind() != NodeKind::Button) break;
    if (rt_.touch.press(std::static_pointer_cast<ImageButton>(node), happened(stamp)))
      rt_.touch.release();
    break;
  }
  schedule();
}

void Host::focus(const std::string& key, bool shown) {
  rt_.scheduler.advanceTo(clock());
  rt_.access.refresh(viewport());
  rt_.access.focusOn(key, shown);
  schedule();
}

void Host::prefs(AccessPrefs p) {
  rt_.scheduler.advanceTo(clock());
  rt_.changePrefs(p);
  schedule();
}

void Host::invalidate() {
  pacer_.invalidate();
  schedule();
}

void Host::fontsChanged() {
  if (onFontsChanged) onFontsChanged();
  invalidate();
}

void Host::schedule() {
  // The access tree follows the game whether or not a frame comes: a timer that changes only
  // what a screen reader meets (NEXT named once it is live on a still celebration) asks for no
  // frame, and the page's elements must change with it all the same.
  rt_.access.refresh(viewport());
  wake(rt_.stage.drawList() != shown_);
}

void Host::wake(bool listDiffers) {
  const auto next =
      pacer_.next(listDiffers, rt_.scheduler.animating(), rt_.scheduler.nextDue(), clock());
  switch (next.what) {
    case FramePacer::Wake::For::Frame: {
      zorelle_request_frame();
      // Frames come as the browser can draw them, slowly on a busy phone: what the rules time
      // (NEXT, the cheer, a fade's end) still happens when it is due, and the frame after it
      // shows it.
      const auto due = rt_.scheduler.nextDue();
      zorelle_set_timer(due ? static_cast<double>(std::max<Millis>(0, *due - clock())) : -1);
      break;
    }
    case FramePacer::Wake::For::Timer:
      zorelle_set_timer(static_cast<double>(next.in));
      break;
    case FramePacer::Wake::For::Event:
      zorelle_set_timer(-1);
      break;
  }
}

}  // namespace engine::web

namespace {
// The page calls in through these; they reach the run's one host.
engine::web::Host* gHost = nullptr;

// The page's bits of zorelle_display_prefs and zorelle_on_prefs.
engine::AccessPrefs prefsOf(int bits) {
  return {.moreContrast = (bits & 1) != 0, .reducedMotion = (bits & 2) != 0};
}
}  // namespace

void engine::web::Host::install(Host* host) {
  gHost = host;
}

engine::AccessPrefs engine::web::Host::systemPrefs() {
  return prefsOf(zorelle_display_prefs());
}

extern "C" {
EMSCRIPTEN_KEEPALIVE void zorelle_on_pointer(int what, int id, double px, double py, double stamp) {
  if (gHost) gHost->pointer(static_cast<engine::web::Host::Pointer>(what), id, px, py, stamp);
}
EMSCRIPTEN_KEEPALIVE void zorelle_on_key(int down, int code, double stamp) {
  if (gHost) gHost->key(down != 0, code, stamp);
}
EMSCRIPTEN_KEEPALIVE void zorelle_on_blur() {
  if (gHost) gHost->blur();
}
EMSCRIPTEN_KEEPALIVE void zorelle_on_frame() {
  if (gHost) gHost->frame();
}
EMSCRIPTEN_KEEPALIVE void zorelle_on_timer() {
  if (gHost) gHost->timer();
}
EMSCRIPTEN_KEEPALIVE void zorelle_on_resize(int w, int h) {
  if (gHost) gHost->resize(w, h);
}
EMSCRIPTEN_KEEPALIVE void zorelle_on_visibility(int hidden) {
  if (gHost) gHost->visibility(hidden != 0);
}
EMSCRIPTEN_KEEPALIVE void zorelle_on_press(const char* key, double stamp) {
  if (gHost) gHost->press(key, stamp);
}
EMSCRIPTEN_KEEPALIVE void zorelle_on_focus(const char* key, int shown) {
  if (gHost) gHost->focus(key, shown != 0);
}
EMSCRIPTEN_KEEPALIVE void zorelle_on_asset_ready() {
  if (gHost) gHost->invalidate();
}
EMSCRIPTEN_KEEPALIVE void zorelle_on_fonts_changed() {
  if (gHost) gHost->fontsChanged();
}
EMSCRIPTEN_KEEPALIVE void zorelle_on_prefs(int bits) {
  if (gHost) gHost->prefs(prefsOf(bits));
}
// 0 until the host is there: start-up's lines come before the clock starts.
EMSCRIPTEN_KEEPALIVE double zorelle_game_time() {
  return gHost ? static_cast<double>(gHost->gameTime()) : 0;
}
}
