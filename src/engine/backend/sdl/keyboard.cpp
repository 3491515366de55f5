#include "engine/backend/sdl/keyboard.hpp"

#include <array>

#include "engine/backend/sdl/key_names.hpp"

namespace engine::sdl {

namespace {

/// Whether one of SDL's queued events (past the one being handled) says the focus goes.
bool focusLeavingNext() {
  std::array<SDL_Event, 32> queued;
  const int n = SDL_PeepEvents(queued.data(), static_cast<int>(queued.size()), SDL_PEEKEVENT,
                               SDL_WINDOWEVENT, SDL_WINDOWEVENT);
  for (int i = 0; i < n; ++i) {
    const auto what = queued[i].window.event;
    if (what == SDL_WINDOWEVENT_FOCUS_LOST || what == SDL_WINDOWEVENT_MINIMIZED) return true;
  }
  return false;
}

}  // namespace

void Keyboard::focusGained() {
  // SDL reports keys held in another window as going down when the focus arrives, together
  // with the focus itself: those already down or already queued are the other window's.
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  for (int i = 0; i < count; ++i) {
    if (state[i]) elsewhere_.insert(static_cast<SDL_Scancode>(i));
  }
  std::array<SDL_Event, 32> queued;
  const int n = SDL_PeepEvents(queued.data(), static_cast<int>(queued.size()), SDL_PEEKEVENT,
                               SDL_KEYDOWN, SDL_KEYDOWN);
  for (int i = 0; i < n; ++i) elsewhere_.insert(queued[i].key.keysym.scancode);
  for (const auto s : elsewhere_) seen_.erase(s);
}

Keyboard::Request Keyboard::handle(const SDL_Event& e, Runtime& rt, std::optional<Millis> at) {
  if (e.type == SDL_WINDOWEVENT) {
    const auto what = e.window.event;
    if (what == SDL_WINDOWEVENT_FOCUS_LOST || what == SDL_WINDOWEVENT_MINIMIZED) {
      seen_.clear();
      doubtful_.clear();
      rt.keys.cancel();
    } else if (what == SDL_WINDOWEVENT_FOCUS_GAINED) {
      focusSince_ = rt.scheduler.now();
      focusGained();
    }
    return Request::none;
  }
  if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return Request::none;
  const auto& k = e.key.keysym;
  if (elsewhere_.count(k.scancode)) {
    if (e.type == SDL_KEYUP) elsewhere_.erase(k.scancode);
    return Request::none;
  }
  if (const auto d = doubtful_.find(k.scancode); d != doubtful_.end()) {
    const Doubtful doubted = d->second;
    doubtful_.erase(d);
    if (e.type == SDL_KEYDOWN) {
      elsewhere_.insert(k.scancode);  // repeating already: it was held elsewhere
      return Request::none;
    }
    rt.keys.down(doubted.name, doubted.at);  // pressed and released quickly: the player's own
    seen_.insert(k.scancode);
  }
  const std::string name = keyName(k);
  if (e.type == SDL_KEYUP) {
    if (!seen_.erase(k.scancode)) return Request::none;
    if (focusLeavingNext()) {
      rt.keys.cancel();  // the key did not come up in the game: the focus took it away
    } else if (k.sym == SDLK_TAB) {
      // Shift may come up before Tab: either way the Tab that went down comes up.
      rt.keys.up("tab");
      rt.keys.up("shift+tab");
    } else if (!name.empty()) {
      rt.keys.up(name);
    }
    return Request::none;
  }
  if (e.key.repeat) return Request::none;  // a key held down repeats nothing
  const Millis sinceFocus = focusSince_ ? rt.scheduler.now() - *focusSince_ : kDoubtMillis;
  if (sinceFocus < kSettleMillis) {
    elsewhere_.insert(k.scancode);  // held when the focus came: not the game's, up to its key-up
    return Request::none;
  }
  if (k.sym == SDLK_F11 || (name == "enter" && (k.mod & KMOD_ALT)))
    return Request::toggleFullscreen;
  if (k.sym == SDLK_AC_BACK) {
    rt.requestQuit();
    return Request::none;
  }
  // Shortcuts of the desktop or the window manager are not the game's.
  if (k.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return Request::none;
  if (name.empty()) return Request::none;
  if (sinceFocus < kDoubtMillis) {
    doubtful_[k.scancode] = {name, at};
    rt.scheduler.after(kRepeatGapMillis, [this, &rt, scancode = k.scancode] {
      const auto d = doubtful_.find(scancode);
      if (d == doubtful_.end()) return;
      const Doubtful doubted = d->second;
      doubtful_.erase(d);
      seen_.insert(scancode);
      rt.keys.down(doubted.name, doubted.at);
    });
    return Request::none;
  }
  seen_.insert(k.scancode);
  rt.keys.down(name, at);
  return Request::none;
}

}  // namespace engine::sdl
