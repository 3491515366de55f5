#include "engine/backend/sdl/window.hpp"

#include <algorithm>

namespace engine::sdl {

Window::Window(const std::string& title, int width, int height) {
  if (width <= 0 || height <= 0) {
    // A phone-like 9:16 window as tall as most of the desktop allows.
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    height = std::max(480, usable.h * 9 / 10);
    width = height * 9 / 16;
  }
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) {
    error_ = SDL_GetError();
    return;
  }
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) error_ = SDL_GetError();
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
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) return false;
      break;
    // Touches arrive as mouse events too; taking only those makes one tap one press.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) {
        pressed_ = true;
        rt.touch.down(cx(e.button.x), cy(e.button.y));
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
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          rt.audio.pauseAll(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          rt.audio.pauseAll(false);
          dirty_ = true;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
          dirty_ = true;
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return true;
}

void Window::run(Runtime& rt, Fonts& fonts, double contentW, double contentH, int fps) {
  Painter painter(renderer_.get(), fonts, rt.assets);
  const Millis frameMs = 1000 / std::max(fps, 1);
  const Uint64 t0 = SDL_GetTicks64();
  const auto clock = [t0] { return static_cast<Millis>(SDL_GetTicks64() - t0); };
  DrawList shown;
  Millis nextFrame = 0;
  for (;;) {
    int pw = 0, ph = 0;
    outputSize(pw, ph);
    const Viewport vp = Viewport::fit(pw, ph, contentW, contentH);

    rt.scheduler.advanceTo(clock());
    DrawList list = rt.stage.drawList();
    const bool changed = dirty_ || list != shown;
    if (changed && clock() >= nextFrame) {
      painter.draw(list, vp);
      SDL_RenderPresent(renderer_.get());
      shown = std::move(list);
      dirty_ = false;
      nextFrame = clock() + frameMs;
      if (++frames_ == quitAfterFrames) return;
      continue;
    }

    // Sleep until an event, the next frame of a change or an animation, or the next timer.
    int timeout = -1;
    if (changed || rt.scheduler.animating()) {
      timeout = static_cast<int>(std::max<Millis>(0, nextFrame - clock()));
    } else if (auto due = rt.scheduler.nextDue()) {
      timeout = static_cast<int>(std::clamp<Millis>(*due - rt.scheduler.now(), 0, 1000));
    }
    SDL_Event e;
    bool got = false;
    if (timeout >= 0) {
      got = SDL_WaitEventTimeout(&e, timeout) == 1;
    } else if (quitAfterFrames == 0) {
      got = SDL_WaitEvent(&e) == 1;
    } else if (!(got = SDL_PollEvent(&e) == 1)) {
      return;  // settled: nothing will change on screen until the player acts
    }
    if (!got) continue;
    // Handlers see the clock as it is when the event is handled.
    rt.scheduler.advanceTo(clock());
    if (!handle(e, rt, vp)) return;
    while (SDL_PollEvent(&e)) {
      if (!handle(e, rt, vp)) return;
    }
  }
}

}  // namespace engine::sdl
