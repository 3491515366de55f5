#include "engine/backend/sdl/window.hpp"

#include <SDL_image.h>

#include <algorithm>

#include "engine/backend/sdl/event_time.hpp"
#include "engine/backend/sdl/server_time.hpp"

namespace engine::sdl {

namespace {

/// The place moved (and shrunk if need be) to lie wholly inside the usable part of the display
/// that shows most of it; none if no display shows a fair part of it any more (unplugged).
std::optional<Window::Place> fitOnADisplay(Window::Place p) {
  const SDL_Rect want{p.x, p.y, p.w, p.h};
  SDL_Rect best{0, 0, 0, 0};
  int bestArea = 0;
  for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
    SDL_Rect bounds, common;
    if (SDL_GetDisplayUsableBounds(d, &bounds) != 0 || !SDL_IntersectRect(&want, &bounds, &common))
      continue;
    if (common.w * common.h > bestArea) {
      bestArea = common.w * common.h;
      best = bounds;
    }
  }
  if (bestArea < 64 * 64) return std::nullopt;
  p.w = std::min(p.w, best.w);
  p.h = std::min(p.h, best.h);
  p.x = std::clamp(p.x, best.x, best.x + best.w - p.w);
  p.y = std::clamp(p.y, best.y, best.y + best.h - p.h);
  return p;
}

}  // namespace

Window::Window(const std::string& title, int width, int height, std::optional<Place> remembered) {
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  const bool sized = width > 0 && height > 0;  // a size asked for wins over the remembered one
  if (remembered && sized) *remembered = {remembered->x, remembered->y, width, height};
  if (remembered && (remembered->w < 160 || remembered->h < 160)) remembered.reset();
  if (remembered) remembered = fitOnADisplay(*remembered);
  if (remembered) {
    x = remembered->x;
    y = remembered->y;
    if (!sized) {
      width = remembered->w;
      height = remembered->h;
    }
  }
  if (width <= 0 || height <= 0) {
    // A phone-like 9:16 window as tall as most of the desktop allows.
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    height = std::max(480, usable.h * 9 / 10);
    width = height * 9 / 16;
  }
  window_.reset(SDL_CreateWindow(title.c_str(), x, y, width, height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) {
    error_ = SDL_GetError();
    return;
  }
  place_ = {x, y, width, height};
  notePlace();
  const int display = SDL_GetWindowDisplayIndex(window_.get());
  if (display < 0 || SDL_GetDisplayBounds(display, &screen_) != 0) screen_ = {0, 0, 0, 0};
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) error_ = SDL_GetError();
  // The window system's own messages carry when each event was made (see ServerClock).
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool Window::fullscreen() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::toggleFullscreen() {
  notePlace();
  // The desktop's own resolution: no mode switch, and the content area rescales as on a resize.
  SDL_SetWindowFullscreen(window_.get(), fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  pacer_.invalidate();
}

std::optional<Window::Place> Window::place() const {
  if (screen_.w > 0 && (place_.w > screen_.w || place_.h > screen_.h)) return std::nullopt;
  return place_;
}

void Window::notePlace() {
  const auto flags = SDL_GetWindowFlags(window_.get());
  if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
  Place p;
  SDL_GetWindowPosition(window_.get(), &p.x, &p.y);
  SDL_GetWindowSize(window_.get(), &p.w, &p.h);
  // A window manager puts the frame, not the inside, where a new window is asked to go; keeping
  // the frame's corner keeps the window from creeping by its title bar from run to run.
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window_.get(), &top, &left, &bottom, &right) == 0) {
    p.x -= left;
    p.y -= top;
  }
  if (p.w > 0 && p.h > 0) place_ = p;
}

bool Window::setIcon(const unsigned char* bytes, std::size_t size) {
  if (!window_) return false;
  SurfacePtr icon(IMG_Load_RW(SDL_RWFromConstMem(bytes, static_cast<int>(size)), 1));
  if (!icon) return false;
  SDL_SetWindowIcon(window_.get(), icon.get());
  return true;
}

void Window::outputSize(int& w, int& h) const {
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
}

bool Window::handle(const SDL_Event& e, Runtime& rt, const Viewport& vp) {
  // Window coordinates to renderer pixels, then to content units.
  int ww = 1, wh = 1, pw = 1, ph = 1;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  outputSize(pw, ph);
  const auto cx = [&](int x) { return vp.toContentX(x * static_cast<double>(pw) / ww); };
  const auto cy = [&](int y) { return vp.toContentY(y * static_cast<double>(ph) / wh); };
  // A touch or a key counts from when it was made, however late the loop takes it: by the
  // window system's stamp where it gave one just before (SDL hands its message over ahead of
  // the event it makes of it), else by SDL's, taken as the loop read it.
  if (e.type == SDL_SYSWMEVENT) {
    if (const auto s = serverEvent(e)) {
      const Uint32 made = serverClock_.made(s->time, e.common.timestamp, drained_);
      pressMade_.reset();
      if (s->press) pressMade_ = {made, e.common.timestamp};
    }
    return true;
  }
  Uint32 stamp = e.common.timestamp;
  if (pressMade_ && (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_KEYDOWN) &&
      e.common.timestamp - pressMade_->read <= 2) {
    stamp = pressMade_->made;
    pressMade_.reset();
  }
  const Uint64 ticks = SDL_GetTicks64();
  const auto at = eventTime(stamp, ticks, static_cast<Millis>(ticks - t0_));
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (keyboard_.handle(e, rt, at) == Keyboard::Request::toggleFullscreen) toggleFullscreen();
      break;
    // Touches arrive as mouse events too; taking only those makes one tap one press.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) {
        pressed_ = true;
        rt.touch.down(cx(e.button.x), cy(e.button.y), at);
      }
      break;
    case SDL_MOUSEMOTION:
      if (pressed_) rt.touch.move(cx(e.motion.x), cy(e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
        pressed_ = false;
        rt.touch.up(cx(e.button.x), cy(e.button.y));
      }
      break;
    case SDL_WINDOWEVENT:
      keyboard_.handle(e, rt);
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          rt.audio.pauseAll(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          rt.audio.pauseAll(false);
          pacer_.invalidate();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MOVED:
          notePlace();
          pacer_.invalidate();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          pacer_.invalidate();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return !rt.quitRequested();
}

void Window::run(Runtime& rt, Fonts& fonts, double contentW, double contentH, int fps) {
  Painter painter(renderer_.get(), fonts, rt.assets, &rt.console);
  // SDL waits for an int of milliseconds: a far timer is slept towards a second at a time.
  pacer_ = FramePacer(fps, 1000);
  t0_ = SDL_GetTicks64();
  drained_ = static_cast<Uint32>(t0_);
  const auto clock = [this] { return static_cast<Millis>(SDL_GetTicks64() - t0_); };
  DrawList shown;
  for (;;) {
    int pw = 0, ph = 0;
    outputSize(pw, ph);
    const Viewport vp = Viewport::fit(pw, ph, contentW, contentH);

    // A mail program that failed since the last frame gives way to its mailto: URL.
    rt.composer.poll();
    auto [list, differs] = rt.frameStep(clock(), vp, &shown);
    if (pacer_.drawNow(differs, clock())) {
      painter.draw(list, vp);
      SDL_RenderPresent(renderer_.get());
      shown = std::move(list);
      pacer_.drawn(clock());
      if (++frames_ == quitAfterFrames) return;
      continue;
    }

    // Sleep until an event, the next frame of a change or an animation, or the next timer.
    const auto wake =
        pacer_.next(differs, rt.scheduler.animating(), rt.scheduler.nextDue(), clock());
    int timeout = wake.what == FramePacer::Wake::For::Event ? -1 : static_cast<int>(wake.in);
    // A mail program that may still fail is looked at a few times a second.
    if (rt.composer.waiting()) timeout = timeout < 0 ? 250 : std::min(timeout, 250);
    SDL_Event e;
    bool got = false;
    if (timeout >= 0) {
      got = SDL_WaitEventTimeout(&e, timeout) == 1;
    } else if (quitAfterFrames == 0) {
      got = SDL_WaitEvent(&e) == 1;
    } else if (!(got = SDL_PollEvent(&e) == 1)) {
      return;  // settled: nothing will change on screen until the player acts
    }
    if (!got) {
      drained_ = static_cast<Uint32>(SDL_GetTicks64());
      continue;
    }
    // Handlers see the clock as it is when the event is handled.
    rt.scheduler.advanceTo(clock());
    if (!handle(e, rt, vp)) return;
    while (SDL_PollEvent(&e)) {
      if (!handle(e, rt, vp)) return;
    }
    drained_ = static_cast<Uint32>(SDL_GetTicks64());
  }
}

}  // namespace engine::sdl
